/*
 * Builds a disc from two layers, a picture at the back and a content sprite with the texts in
 * front. The greeting disc shows both at once. The praising disc plays its picture as a clip and
 * keeps the content hidden until the clip completes, and `isOpen` reads that same visibility.
 */
#include "ui/player/MessageDisc.h"

#include "ui/player/NameBadge.h"
#include "ui/player/Tuner.h"
#include "ui/player/TunerPictures.h"
#include "ui/player/TuningText.h"

namespace fretzel {
namespace {

constexpr Color INK = 0x1A1A1A;

// Fractions of the picture, which leaves room for confetti around the disc.
constexpr Rect GREETING_AREA{0.23, 0.35, 0.54, 0.3};
constexpr double GREETING_SIZE = 0.092;
constexpr Rect PRAISE_AREA{0.23, 0.52, 0.54, 0.15};
constexpr double PRAISE_SIZE = 0.062;
constexpr Point NAME_CENTRE{0.5, 0.41};
constexpr double NAME_HEIGHT = 0.22;

} // namespace

// Both public constructors delegate here first, since the layout that follows multiplies its
// fractions by the width and height set here.
MessageDisc::MessageDisc(const Rect& area) : _content(add<Sprite>()) {
    setBounds(area);
}

MessageDisc::MessageDisc(const Rect& area, const std::string& message) : MessageDisc(area) {
    addGround(std::make_unique<Image>(tunerPictures().whiteCenterImage()));
    addMessage(message, GREETING_AREA, GREETING_SIZE);
}

MessageDisc::MessageDisc(const Rect& area, const std::string& stringName, const std::string& message)
    : MessageDisc(area) {
    auto& name = _content.add<NameBadge>(NameBadge::Shape::Flag, tunerPictures().chordBlueFlag(),
                                         NAME_HEIGHT * height());
    name.setStringName(stringName);
    name.centerOn({NAME_CENTRE.x * width(), NAME_CENTRE.y * height()});
    addMessage(message, PRAISE_AREA, PRAISE_SIZE);
    _content.setVisible(false);

    auto clip = std::make_unique<FrameClip>(tunerPictures().centerPopup());
    clip->setLoop(false);
    clip->completed.connect(this, [this] {
        // Shown before the signal goes out, so listeners to `opened` already find `isOpen` true.
        _content.setVisible(true);
        opened.dispatch();
    });
    // The clock needs the clip before the move below empties the pointer.
    Tuner::animationClock()->add(*clip);
    addGround(std::move(clip));
}

void MessageDisc::addGround(std::unique_ptr<DisplayObject> ground) {
    // Index 0 puts the picture behind `_content`, which was added earlier.
    addChild(std::move(ground), 0).setSize(width(), height());
}

void MessageDisc::addMessage(const std::string& message, const Rect& area, double textSize) {
    auto& label = _content.add<Label>(message, TuningText::format(textSize * height(), INK));
    label.setWordWrap(true);
    label.setBounds({area.x * width(), area.y * height(), area.width * width(), area.height * height()});
}

} // namespace fretzel
