#include "platform/display/Stage.h"

#include "platform/display/DisplayItem.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/Runtime.h"

#include <QIcon>

#include <cassert>

namespace fretzel {
namespace {
Stage* currentStage = nullptr;
}

Stage::Stage(Size size, const std::string& title) {
    assert(!currentStage);
    currentStage = this;
    setSize(size.width, size.height);
    _window = std::make_unique<StageWindow>(*this);
    _window->setTitle(QString::fromStdString(title));
    setOnStage(true);
}

Stage::~Stage() {
    while (numChildren() > 0)
        childAt(numChildren() - 1).dispose();
    retire();
    _animations.purge();
    _disposed.clear();
    item().setParentItem(nullptr);
    _window.reset();
    currentStage = nullptr;
}

Stage& Stage::current() {
    assert(currentStage);
    return *currentStage;
}

void Stage::show() {
    _window->show();
    _window->requestActivate();
}

void Stage::setIcon(const Bitmap& icon) {
    _window->setIcon(QPixmap::fromImage(icon.image()));
}

void Stage::clearFocus() {
    item().forceActiveFocus();
}

void Stage::validate() {
    // Arranging an object may resize its parts, which then join the queue.
    while (!_unarranged.empty())
        for (const auto& object : std::exchange(_unarranged, {}))
            if (object)
                object->arrangeIfNeeded();
}

Bitmap Stage::screenshot() {
    validate();
    return Bitmap(_window->grabWindow());
}

void Stage::arrangeLater(DisplayObject& object) {
    if (_unarranged.empty())
        _window->validateBeforeNextFrame();
    _unarranged.emplace_back(object);
}

void Stage::freeLater(std::unique_ptr<DisplayObject> object) {
    if (_disposed.empty())
        Runtime::clock().post(this, [this] {
            // Destructors may dispose more, which starts a new list.
            const auto freed = std::exchange(_disposed, {});
            // Their nodes, and so their textures, are let go of only with the next frame.
            _window->update();
        });
    _disposed.push_back(std::move(object));
}

} // namespace fretzel
