#pragma once

#include "platform/runtime/Bytes.h"

#include <QCamera>
#include <QDialog>
#include <QImage>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace fretzel {

/// Shows what the default camera sees. It is accepted when the user takes the picture, rejected when they
/// give up, and finishes with `FAILED` when the camera does.
class CameraDialog final : public QDialog {
public:
    static constexpr int FAILED = -1;

    CameraDialog();

    /// The last picture shown, as a JPEG file.
    [[nodiscard]] Bytes picture() const;

private:
    QImage _frame;
    QCamera _camera;
    QVideoSink _frames;
    QMediaCaptureSession _session;
};

} // namespace fretzel
