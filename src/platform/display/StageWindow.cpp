#include "platform/display/StageWindow.h"

#include "platform/display/DisplayItem.h"
#include "platform/display/Stage.h"
#include "platform/runtime/QtGeometry.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QScreen>
#include <QSignalMapper>

namespace fretzel {
namespace {
/// The most of the desktop that the window takes when it opens, and the least of the stage's size.
constexpr double MAX_DESKTOP_SHARE = 0.92;
constexpr double MIN_SCALE = 0.4;

/// Null for the keys that are left to the text inputs.
Signal<>* signalOfKey(Stage& stage, int key) {
    if (key == Qt::Key_Escape || key == Qt::Key_Back)
        return &stage.backKeyPressed;
    return key == Qt::Key_F12 ? &stage.diagnosticKeyPressed : nullptr;
}

/// How a picture is smoothed depends on the scale that it is drawn at.
void redrawPictures(QQuickItem& item) {
    if (dynamic_cast<DisplayItem*>(&item) && item.flags().testFlag(QQuickItem::ItemHasContents))
        item.update();
    for (QQuickItem* child : item.childItems())
        redrawPictures(*child);
}

} // namespace

/// Holds the stage, scaled to the window. Qt polishes it ahead of a frame: the moment to arrange.
class StageWindow::Viewport final : public QQuickItem {
public:
    Viewport(Stage& stage, QQuickItem* parent) : QQuickItem(parent), _stage(stage) {
        setTransformOrigin(TopLeft);
        setSize({stage.width(), stage.height()});
        stage.item().setParentItem(this);
    }

protected:
    void updatePolish() override { _stage.validate(); }

private:
    Stage& _stage;
};

StageWindow::StageWindow(Stage& stage) : _stage(stage), _viewport(new Viewport(stage, contentItem())) {
    setColor(Qt::black);
    QSizeF size = _viewport->size();
    const QSizeF desktop = screen()->availableSize();
    const bool hasDesktop = QGuiApplication::platformName() != "offscreen";
    if (hasDesktop && (size.width() > desktop.width() || size.height() > desktop.height()))
        size.scale(desktop * MAX_DESKTOP_SHARE, Qt::KeepAspectRatio);
    setMinimumSize((_viewport->size() * MIN_SCALE).toSize());
    resize(size.toSize());
    fitStage();
}

StageWindow::~StageWindow() = default;

void StageWindow::validateBeforeNextFrame() {
    _viewport->polish();
}

QQuickItem& StageWindow::createItem(const QByteArray& declaration, QQuickItem& parent) {
    QQmlComponent*& component = _components[declaration];
    if (!component) {
        component = new QQmlComponent(&_engine, &_engine);
        component->setData("import QtQuick\n" + declaration, {});
    }
    auto* item = qobject_cast<QQuickItem*>(component->create());
    if (!item)
        qFatal("Qt Quick is not usable: %s", qPrintable(component->errorString()));
    item->setParent(&parent);
    item->setParentItem(&parent);
    return *item;
}

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (Signal<>* pressed = signalOfKey(_stage, static_cast<QKeyEvent*>(event)->key())) {
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                pressed->dispatch();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        _stage.validate();
        _stage.touchBegan.dispatch(
            fromQt(_viewport->mapFromScene(static_cast<QMouseEvent*>(event)->position())));
        break;
    case QEvent::FocusOut:
        _stage.deactivated.dispatch();
        break;
    default:
        break;
    }
    return QQuickWindow::event(event);
}

void StageWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    fitStage();
}

void StageWindow::fitStage() {
    const QSizeF stage = _viewport->size();
    const QSizeF fitted = stage.scaled(size(), Qt::KeepAspectRatio);
    _viewport->setScale(fitted.width() / stage.width());
    _viewport->setPosition(
        {std::round((width() - fitted.width()) / 2), std::round((height() - fitted.height()) / 2)});
    // Only a window of other proportions has margins, which what lies off the stage must stay out of.
    _viewport->setClip(fitted.toSize() != size());
    redrawPictures(*_viewport);
}

void connectByName(QObject& sender, const char* signal, std::function<void()> handler) {
    auto* relay = new QSignalMapper(&sender);
    relay->setMapping(&sender, 0);
    QObject::connect(&sender, signal, relay, SLOT(map()));
    QObject::connect(relay, &QSignalMapper::mappedInt, relay, std::move(handler));
}

} // namespace fretzel
