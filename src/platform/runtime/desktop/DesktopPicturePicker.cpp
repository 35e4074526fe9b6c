/*
 * Two ways to a picture end in one routine that shows a dialog and turns its result into an
 * answer. They differ only in the dialog and in the function that fetches the bytes once it is
 * accepted. The caller's handler is tied to its owner before it is stored, as the dialog runs on
 * after the request returns.
 */
#include "platform/runtime/desktop/DesktopPicturePicker.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/desktop/CameraDialog.h"

#include <QCameraDevice>
#include <QFileDialog>
#include <QMediaDevices>
#include <QStandardPaths>

namespace fretzel {

bool DesktopPicturePicker::hasCamera() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopPicturePicker::takePicture(OwnerRef owner, Handler handler) {
    auto* dialog = new CameraDialog;
    show(
        dialog, [dialog] { return dialog->picture(); }, owner.guard(std::move(handler)));
}

void DesktopPicturePicker::browse(OwnerRef owner, Handler handler) {
    auto* dialog =
        new QFileDialog(nullptr, {}, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        "*.png *.jpg *.jpeg *.gif *.PNG *.JPG *.JPEG *.GIF");
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Runs only after acceptance. A file that cannot be read gives empty bytes, and the outcome is
    // still Chosen.
    auto readChosenFile = [dialog] {
        return Files::read(QFile::encodeName(dialog->selectedFiles().value(0)).toStdString())
            .value_or(Bytes());
    };
    show(dialog, readChosenFile, owner.guard(std::move(handler)));
}

void DesktopPicturePicker::show(QDialog* dialog, std::function<Bytes()> readPicture, Handler handler) {
    // A handler may ask for another picture while the finished dialog still awaits deletion;
    // asking twice for that deletes it only once.
    if (_dialog)
        _dialog->deleteLater();
    _dialog = dialog;
    auto finish = [dialog, readPicture = std::move(readPicture), handler = std::move(handler)](int result) {
        // Deletion waits for the event loop, so `readPicture` below can still use the dialog.
        dialog->deleteLater();
        using enum PickedPicture::Outcome;
        if (result == QDialog::Accepted)
            handler({Chosen, readPicture()});
        else
            handler({result == QDialog::Rejected ? Cancelled : Failed});
    };
    QObject::connect(dialog, &QDialog::finished, dialog, std::move(finish), Qt::SingleShotConnection);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

} // namespace fretzel
