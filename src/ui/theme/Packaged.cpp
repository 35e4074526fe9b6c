/*
 * Reads embedded files and queues atlas files, and ends the program when one cannot be found or
 * decoded. Callers therefore get plain values and have no failure to handle.
 */
#include "ui/theme/Packaged.h"

#include "platform/runtime/Files.h"

#include <cstdlib>
#include <iostream>

namespace fretzel::Packaged {
namespace {

[[noreturn]] void exitForDamagedFile(const std::string& path) {
    std::cerr << "Fretzel cannot run: " << path << " is missing or damaged.\n";
    // Every write has been flushed already, and nothing may be torn down from inside the event loop.
    std::_Exit(EXIT_FAILURE);
}

// `path` serves for the message alone. Both a missing file and a failed decode arrive here as an
// empty optional.
template <typename T>
T required(std::optional<T> content, const std::string& path) {
    if (!content)
        exitForDamagedFile(path);
    return std::move(*content);
}

} // namespace

Bytes embeddedFile(const std::string& path) {
    return required(Files::embedded(path), path);
}

Bitmap embeddedPicture(const std::string& path) {
    return required(Bitmap::decode(embeddedFile(path)), path);
}

XmlElement embeddedXml(const std::string& path) {
    return required(XmlElement::parse(asText(embeddedFile(path))), path);
}

void loadAtlas(TextureManager& manager, const std::string& name, std::function<void(double)> onProgress) {
    // A manager may load several atlases, and this keeps the handler from being connected again
    // for each.
    if (!manager.fileFailed.hasHandlers())
        manager.fileFailed.connect(manager, exitForDamagedFile);
    for (const char* extension : {".xml", ".png"})
        manager.enqueueFile("assets/sprites/" + name + extension);
    manager.loadQueue(manager, std::move(onProgress));
}

} // namespace fretzel::Packaged
