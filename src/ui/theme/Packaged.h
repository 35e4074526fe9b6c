#pragma once

#include "platform/display/TextureManager.h"

/// The files that come with the program. Nothing can be shown without them, so one that is missing or damaged
/// ends the application with a line that names it.
namespace fretzel::Packaged {

[[nodiscard]] Bytes embeddedFile(const std::string& path);
[[nodiscard]] Bitmap embeddedPicture(const std::string& path);
[[nodiscard]] XmlElement embeddedXml(const std::string& path);

/// Loads the atlas `name` into `manager`. `onProgress` ends with the manager.
void loadAtlas(TextureManager& manager, const std::string& name, std::function<void(double)> onProgress);

} // namespace fretzel::Packaged
