#pragma once

#include "platform/runtime/IPicturePicker.h"

#include <QDialog>
#include <QPointer>

namespace fretzel {

/// The camera is a dialog with a preview, the gallery a file chooser. A new request closes the one before.
class DesktopPicturePicker final : public IPicturePicker {
public:
    ~DesktopPicturePicker() override { delete _dialog; }

    [[nodiscard]] bool hasCamera() const override;
    [[nodiscard]] bool hasGallery() const override { return true; }
    void takePicture(OwnerRef owner, Handler handler) override;
    void browse(OwnerRef owner, Handler handler) override;

private:
    void show(QDialog* dialog, std::function<Bytes()> readPicture, Handler handler);

    /// Deletes itself when it has finished.
    QPointer<QDialog> _dialog;
};

} // namespace fretzel
