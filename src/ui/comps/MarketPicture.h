#pragma once

#include "platform/display/Texture.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <optional>
#include <string>

namespace fretzel {

/// A picture from the network that the asset store keeps for as long as it holds the market's atlas.
struct MarketPicture {
    /// `url`, or the content store's `defaultFile` for a course that has no such icon.
    [[nodiscard]] static std::string iconAddress(const std::optional<std::string>& url,
                                                 std::string_view defaultFile);

    /// Calls back at once when the store has the picture, else after the download, and never when that fails.
    void load(OwnerRef owner, std::function<void(const TexturePtr&)> callback) const;

    /// Follows the market's prefix in the store.
    std::string name;
    std::string url;
    /// The texture's natural width.
    double width = 1;
};

} // namespace fretzel
