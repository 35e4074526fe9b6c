#pragma once

#include <optional>
#include <string>

namespace fretzel {

/// How the busy overlay looks while a request runs. The overlay keeps whatever is left out.
struct LoaderParams {
    std::optional<std::string> text;
    std::optional<double> opacity; ///< 0 to 1

    bool operator==(const LoaderParams&) const = default;
};

} // namespace fretzel
