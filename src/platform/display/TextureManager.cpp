/*
 * Works through queued files and addresses one item at a time, and answers lookups by name from
 * what they yield. loadQueue turns the queue into a load; startNextItem begins an item of the
 * front load, and finishItem counts it, moves on and reports progress. Fetched pictures join the
 * single textures, while a list and the picture after it become an atlas.
 */
#include "platform/display/TextureManager.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <set>

namespace fretzel {

void TextureManager::enqueueFile(const std::filesystem::path& path) {
    // The stem is the name, so "x.xml" and "x.png" both go by "x"; an extension other than ".xml"
    // counts as a picture.
    _queued.push_back(
        {path.stem(), path, path.extension() == ".xml" ? Item::Kind::AtlasList : Item::Kind::AtlasPicture});
}

void TextureManager::enqueueAddress(std::string name, std::string url) {
    _queued.push_back({std::move(name), std::move(url), Item::Kind::Address});
}

void TextureManager::loadQueue(const OwnerRef& owner, std::function<void(double)> onProgress) {
    if (_queued.empty() && _loads.empty()) {
        owner.guard(std::move(onProgress))(1.0);
        return;
    }
    _loads.push_back({std::exchange(_queued, {}), owner.guard(std::move(onProgress))});
    // Only a load that finds the line empty is started here; finishItem gets to the others in
    // turn.
    if (_loads.size() == 1)
        startNextItem();
}

void TextureManager::addTexture(const std::string& name, TexturePtr texture) {
    _textures[name] = std::move(texture);
}

void TextureManager::removeTexture(const std::string& name) {
    _textures.erase(name);
}

void TextureManager::removeAtlas(std::string_view name) {
    std::erase_if(_atlases, [&](const NamedAtlas& held) { return held.name == name; });
}

TexturePtr TextureManager::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    for (const NamedAtlas& held : _atlases)
        if (TexturePtr texture = held.atlas.getTexture(name))
            return texture;
    return nullptr;
}

TexturePtr TextureManager::getAtlasTexture(std::string_view atlas, std::string_view name) const {
    const auto held = std::ranges::find(_atlases, atlas, &NamedAtlas::name);
    return held == _atlases.end() ? nullptr : held->atlas.getTexture(name);
}

Textures TextureManager::getTextures(std::string_view prefix) const {
    Textures textures;
    for (const std::string& name : getTextureNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

std::vector<std::string> TextureManager::getTextureNames(std::string_view prefix) const {
    // The set puts the names in order and drops repeats, so a name held by several atlases is
    // listed once.
    std::set<std::string> names;
    const auto collect = [&](const NamedTextures& textures) {
        for (auto at = textures.lower_bound(prefix); at != textures.end() && at->first.starts_with(prefix);
             ++at)
            names.insert(at->first);
    };
    collect(_textures);
    for (const NamedAtlas& held : _atlases)
        collect(held.atlas.textures());
    return {names.begin(), names.end()};
}

void TextureManager::startNextItem() {
    const Load& load = _loads.front();
    if (load.items.empty()) {
        // A load is empty when loadQueue was called with nothing queued while others were under
        // way. Posting lets the finishItem that led here report its own progress before this load
        // reports 1.
        Runtime::clock().post(this, [this] { finishItem(); });
        return;
    }
    const Item& item = load.items[load.done];
    if (item.kind != Item::Kind::Address) {
        Runtime::clock().post(this, [this, item] {
            if (!readFile(item))
                fileFailed.dispatch(item.location);
            finishItem();
        });
        return;
    }
    Runtime::http().send(HttpRequest::get(item.location), this, [this, item](const HttpResponse& response) {
        if (auto picture = response.isSuccess() ? Bitmap::decode(response.body) : std::nullopt)
            addTexture(item.name, Texture::fromBitmap(std::move(*picture)));
        else
            trace("[TextureManager] could not fetch ", item.name);
        finishItem();
    });
}

bool TextureManager::readFile(const Item& item) {
    trace("[TextureManager] reading ", item.location);
    const Bytes content = Files::packaged(item.location).value_or(Bytes{});
    if (item.kind == Item::Kind::AtlasList) {
        _list = XmlElement::parse(asText(content));
        return _list.has_value();
    }
    auto page = Bitmap::decode(content);
    // The list is used up even if the picture cannot be decoded, so it never pairs with a later
    // one.
    const auto list = std::exchange(_list, std::nullopt);
    if (page && list) {
        removeAtlas(item.name);
        _atlases.push_front({item.name, TextureAtlas(std::move(*page), *list)});
    }
    return page.has_value();
}

void TextureManager::finishItem() {
    Load& load = _loads.front();
    const bool complete = ++load.done >= load.items.size();
    const double progress = complete ? 1 : double(load.done) / double(load.items.size());
    // Copied because pop_front destroys the load that holds it.
    const auto onProgress = load.onProgress;
    if (complete)
        _loads.pop_front();
    if (!_loads.empty())
        startNextItem();
    // Comes last because the handler may call loadQueue. Were it called before the check above, a
    // load added to an empty line would be started twice.
    onProgress(progress);
}

} // namespace fretzel
