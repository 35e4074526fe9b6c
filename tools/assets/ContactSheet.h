#pragma once

#include "assets/Renderer.h"

namespace fretzel::assets {

/// The pictures side by side at their natural sizes, each over its name and size, for looking at.
QImage contactSheet(const std::vector<Picture>& pictures);

} // namespace fretzel::assets
