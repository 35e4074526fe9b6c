#pragma once

#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Bytes.h"
#include "platform/runtime/Signal.h"

#include <deque>
#include <filesystem>

namespace fretzel {

/// Loads atlases and pictures, and holds them and other textures by name.
/// Letting go of a texture never takes it from an image that shows it.
class TextureManager : public Owner {
public:
    /// Queues a file of the packaged folder. A list ("x.xml") and, after it, its picture ("x.png") become
    /// the atlas "x".
    void enqueueFile(const std::filesystem::path& path);
    /// Queues a picture to be fetched and held under `name`.
    void enqueueAddress(std::string name, std::string url);

    /// Loads what has been queued since the last call, once the loads before it are through. `onProgress`
    /// hears fractions up to 1, and 1 exactly once: at once when there is nothing to load or wait for.
    /// An item that cannot be had is skipped.
    void loadQueue(const OwnerRef& owner, std::function<void(double)> onProgress);

    /// Replaces a texture of the same name.
    void addTexture(const std::string& name, TexturePtr texture);
    /// Textures of atlases are not removed by name.
    void removeTexture(const std::string& name);
    void removeAtlas(std::string_view name);

    /// Null when nothing holds that name. Of several atlases, the one loaded last answers.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;
    [[nodiscard]] TexturePtr getAtlasTexture(std::string_view atlas, std::string_view name) const;
    /// Every texture whose name begins with `prefix`, in the order of their names.
    [[nodiscard]] Textures getTextures(std::string_view prefix) const;
    [[nodiscard]] std::vector<std::string> getTextureNames(std::string_view prefix) const;

    /// Sent with the path of a packaged file that is missing or damaged.
    Signal<const std::string&> fileFailed;

private:
    struct Item {
        std::string name;
        std::string location;
        enum class Kind { AtlasList, AtlasPicture, Address } kind;
    };
    struct Load {
        std::vector<Item> items;
        std::function<void(double)> onProgress;
        std::size_t done = 0;
    };
    struct NamedAtlas {
        std::string name;
        TextureAtlas atlas;
    };

    void startNextItem();
    [[nodiscard]] bool readFile(const Item& item);
    void finishItem();

    std::vector<Item> _queued;
    std::deque<Load> _loads;
    /// The list that waits for its picture.
    std::optional<XmlElement> _list;
    NamedTextures _textures;
    /// The latest first.
    std::deque<NamedAtlas> _atlases;
};

} // namespace fretzel
