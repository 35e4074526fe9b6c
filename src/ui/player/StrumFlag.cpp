/*
 * Draws a black flag that tells the player which string to strum or to hit again. Both messages go
 * through write, which throws away the former words and builds a row of text, a circle with the
 * string's name and, if given, closing text.
 */
#include "ui/player/StrumFlag.h"

#include "context/AppContext.h"
#include "dictionary/Dictionary.h"
#include "platform/controls/Container.h"
#include "platform/controls/Label.h"
#include "ui/player/NameBadge.h"
#include "ui/player/TunerPictures.h"
#include "ui/player/TuningText.h"

namespace fretzel {
namespace {

// Fractions of the flag's width.
constexpr double NOTCH_WIDTH = 0.09;
constexpr double WORDS_WIDTH = 0.6;
constexpr double GAP = 0.035;

// Fractions of its height.
constexpr double TEXT_SIZE = 0.5;
constexpr double CIRCLE_SIZE = 0.7;

} // namespace

// The height follows from the picture scaled to the given width.
StrumFlag::StrumFlag(double width) {
    setSize(width, add<Image>(tunerPictures().topBlackFlag()).scaleToWidth(width).height());
}

void StrumFlag::addStrum(const std::string& stringName) {
    write(AppContext::getText(Dictionary::TUNER_STRUM), stringName, {});
    // addHitAgain leaves visibility alone, so a hidden flag stays hidden there.
    setVisible(true);
}

void StrumFlag::addHitAgain(const std::string& stringName) {
    write(AppContext::getText(Dictionary::TUNER_HIT), stringName,
          AppContext::getText(Dictionary::TUNER_AGAIN));
}

void StrumFlag::write(const std::string& before, const std::string& stringName, const std::string& after) {
    _words.dispose();
    _words = add<Container>(Layout::row(Align::Center, Align::Center, GAP * width()));
    _words->setBounds({NOTCH_WIDTH * width(), 0, (1 - NOTCH_WIDTH) * width(), height()});

    // Words that are too long shrink together, so that they keep one size.
    TextFormat format = TuningText::format(TEXT_SIZE * height());
    // On a flag 400 wide the words have 240: text measured at 300 is scaled by 0.8, and text of
    // 200 keeps its size.
    format.size *= std::min(1.0, WORDS_WIDTH * width() / Label(before + after, format).width());

    _words->add<Label>(before, format);
    _words->add<NameBadge>(NameBadge::Shape::Circle, tunerPictures().blueFlatCircle(), CIRCLE_SIZE * height())
        .setStringName(stringName);
    if (!after.empty())
        _words->add<Label>(after, format);
}

} // namespace fretzel
