#pragma once

#include <QThread>

namespace fretzel {

/// The thread of the audio devices, so that a slow frame never starves them and a slow device never holds up
/// a frame. There is only one: when the sound server dies, Qt frees the connection that all streams share.
class AudioThread {
public:
    AudioThread() : _context(new QObject) {
        _context->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _context, &QObject::deleteLater);
        _thread.start();
    }

    ~AudioThread() {
        run([this](QObject&) { _thread.quit(); });
        _thread.wait();
    }

    /// Queues `task`. Its argument is an object of the thread, whose children are destroyed there at the end.
    template <typename Task>
    void run(Task task) {
        QMetaObject::invokeMethod(
            _context, [context = _context, task = std::move(task)] { task(*context); }, Qt::QueuedConnection);
    }

private:
    QThread _thread;
    QObject* _context;
};

} // namespace fretzel
