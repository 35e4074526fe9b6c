#pragma once

#include "model/UserCourse.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/IClock.h"

/// What the player's two panels have in common.
namespace fretzel::SidePanel {

/// The band in the middle that the lane and the fingering diagram take, as a share of the panel's height.
inline constexpr double BAND_HEIGHT_RATIO = 0.6;
inline constexpr double BAND_TOP_RATIO = 0.2;
inline constexpr double BAND_BOTTOM_RATIO = 0.8;
/// How long the right panel, and what stands at its edge, takes to slide out or in.
inline constexpr Seconds SLIDE{0.5};
/// The distance of a hand from its panel's outer edge.
inline constexpr double HAND_MARGIN = 1;

/// Gives `hand` a picture, and the size and height that a hand has in a corner of `panel`.
void showHand(Image& hand, TexturePtr picture, const Sprite& panel);

/// The course's own picture that is stored under `key`, provided that `url` names one; else null.
[[nodiscard]] TexturePtr coursePicture(UserCourse::Url (UserCourse::*url)() const, std::string_view key);

} // namespace fretzel::SidePanel
