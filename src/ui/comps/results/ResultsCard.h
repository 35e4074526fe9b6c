#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Texture.h"

namespace fretzel {

class PlayEndModel;
class Scoring;
class UserTrack;

/// The card that tells how a lesson went: the song on a ribbon, the score lines, their sum, what a pass
/// needed, and the outcome's badge, which reaches above the card's top edge.
class ResultsCard final : public Sprite {
public:
    /// The card's size on a stage of `stage`.
    [[nodiscard]] static Size sizeOn(Size stage);

    /// `model` has decided the outcome. None of the three is kept.
    ResultsCard(Size size, const PlayEndModel& model, const Scoring& scoring, const UserTrack& track);

    /// The room that the card leaves for a row of buttons, in its own coordinates.
    [[nodiscard]] Rect buttonArea() const;

private:
    // Every rectangle and text size below is in the units in which the pictures were drawn.

    [[nodiscard]] Rect scaled(const Rect& area) const;
    void addPicture(TexturePtr texture, const Rect& area);
    void addText(std::string text, const Rect& area, double size, Color color,
                 TextAlign align = TextAlign::Center);

    /// The song's name on the ribbon, followed by `pace` unless that is empty.
    void addSongTitle(std::string name, std::string pace);
    void addFlags();
    void addScoreLines(const Scoring& scoring);
    void addTotalRow(const Scoring& scoring);
    void addAddend(TexturePtr box, const Rect& area, std::string_view captionKey, double value, Color color);

    /// Stage units to a picture unit.
    double _scale;
};

} // namespace fretzel
