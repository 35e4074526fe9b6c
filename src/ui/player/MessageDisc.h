#pragma once

#include "platform/display/Sprite.h"

namespace fretzel {

/// The disc over the sound hole on which the tuner greets and praises.
class MessageDisc : public Sprite {
public:
    /// A disc that is open from the start.
    MessageDisc(const Rect& area, const std::string& message);
    /// A disc that pops open, on the tuner's clock, and then shows the string's name above the message.
    MessageDisc(const Rect& area, const std::string& stringName, const std::string& message);

    [[nodiscard]] bool isOpen() const { return _content.visible(); }

    Signal<> opened;

private:
    explicit MessageDisc(const Rect& area);

    void addGround(std::unique_ptr<DisplayObject> ground);
    /// `area` and `textSize` are fractions of the disc's picture.
    void addMessage(const std::string& message, const Rect& area, double textSize);

    Sprite& _content;
};

} // namespace fretzel
