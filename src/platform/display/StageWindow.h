#pragma once

#include <QHash>
#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>
#include <memory>

class QQmlComponent;

namespace fretzel {

class Stage;

/// The desktop window that stands for the device's screen. Escape is the back key, the mouse is a finger
/// and losing the focus is deactivation. For the platform layer's own source files.
class StageWindow final : public QQuickWindow {
public:
    explicit StageWindow(Stage& stage);
    ~StageWindow() override;

    void validateBeforeNextFrame();

    /// Makes one of Qt Quick's own items, which have no public C++ classes, as a child of `parent`, which
    /// owns it. `declaration` is its QML, such as "Text {}".
    QQuickItem& createItem(const QByteArray& declaration, QQuickItem& parent);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Viewport;

    void fitStage();

    Stage& _stage;
    QQmlEngine _engine;
    QHash<QByteArray, QQmlComponent*> _components; // Owned by the engine.
    Viewport* _viewport;                           // Owned by the content item.
};

/// Calls `handler` on each emission of a signal that is known by name only, such as `SIGNAL(accepted())`.
void connectByName(QObject& sender, const char* signal, std::function<void()> handler);

} // namespace fretzel
