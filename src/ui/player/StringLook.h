#pragma once

#include "platform/display/Texture.h"

#include <optional>
#include <string>

namespace fretzel {

/// How one string is drawn: as its picture from the atlas, or as a glowing bar in the open course's colour.
struct StringLook {
    /// The look of the string `key`, whose atlas picture is `picture`. A bar is `barWidth` wide, and is kept
    /// in the asset store under a name that begins with `barPrefix`.
    [[nodiscard]] static StringLook of(int key, TexturePtr picture, const std::string& barPrefix,
                                       double barWidth);

    /// On this stage.
    [[nodiscard]] double thickness() const;

    TexturePtr texture;
    /// The course's colour, if it has its own.
    std::optional<Color> color;
};

/// Paints a bar of one colour and keeps it in the asset store under `name`.
TexturePtr storeBar(const std::string& name, Size size, Color color);

} // namespace fretzel
