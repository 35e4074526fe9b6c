/*
 * Brings pictures from the camera through the capture session to a video sink, whose signal stores
 * each one in `_frame` and shows it. `picture` encodes the stored image, so it is of use once a
 * frame has come. The buttons and a failing camera end the dialog with different results.
 */
#include "platform/runtime/desktop/CameraDialog.h"

#include "platform/runtime/QtConversions.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>

namespace fretzel {
namespace {

constexpr QSize PREVIEW_SIZE{640, 480};
constexpr int JPEG_QUALITY = 90;

} // namespace

CameraDialog::CameraDialog() {
    auto* preview = new QLabel;
    preview->setFixedSize(PREVIEW_SIZE);
    preview->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* shutter = buttons->button(QDialogButtonBox::Ok);
    shutter->setDefault(true);
    // Enabled by the first usable frame, so that the user cannot accept the dialog before there is
    // a picture.
    shutter->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    // The layout makes both widgets children of the dialog, which then deletes them.
    layout->addWidget(preview);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Queued, since a camera may fail while it starts, before anyone waits for the result.
    connect(
        &_camera, &QCamera::errorOccurred, this, [this] { done(FAILED); }, Qt::QueuedConnection);
    connect(&_frames, &QVideoSink::videoFrameChanged, this,
            [this, preview, shutter](const QVideoFrame& frame) {
                auto image = frame.toImage();
                if (image.isNull())
                    return;
                // Kept in full size, since just the preview is scaled: a frame of 1920x1080 is
                // shown as 640x360.
                _frame = std::move(image);
                preview->setPixmap(QPixmap::fromImage(_frame.scaled(PREVIEW_SIZE, Qt::KeepAspectRatio)));
                shutter->setEnabled(true);
            });

    _session.setCamera(&_camera);
    _session.setVideoSink(&_frames);
    _camera.start();
}

Bytes CameraDialog::picture() const {
    QBuffer file;
    // The image writer opens the buffer itself.
    _frame.save(&file, "JPEG", JPEG_QUALITY);
    return fromQByteArray(file.data());
}

} // namespace fretzel
