/*
 * Maps file names to loaded textures and holds one reference on each, so a pointer handed out
 * stays valid while its entry is in the map. A miss goes through the decoder, which also keeps
 * pictures read ahead until get() takes them. Dropping unused pictures therefore has two sides:
 * the decoder's untaken ones and the map's textures.
 */
#include "platform/draw/TextureCache.h"

#include <algorithm>
#include <iterator>

#include "platform/draw/Texture.h"

namespace engine {

TextureCache& TextureCache::getInstance()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::get(const std::string& file)
{
    if (Texture* known = find(file)) {
        return known;
    }
    // A failed load is not stored, so the next get() of that name tries again.
    Texture* texture = decoder_.take(file).toTexture(file);
    if (texture != nullptr) {
        texture->retain();
        textures_[file] = texture;
    }
    return texture;
}

Texture* TextureCache::find(const std::string& file) const
{
    const auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::preload(const std::vector<std::string>& files)
{
    std::vector<std::string> missing;
    // Files already in the map are left out, so that they are not decoded a second time.
    std::copy_if(files.begin(), files.end(), std::back_inserter(missing),
                 [this](const std::string& file) { return find(file) == nullptr; });
    decoder_.ask(missing);
}

void TextureCache::remove(const std::string& file)
{
    const auto it = textures_.find(file);
    if (it != textures_.end()) {
        it->second->release();
        textures_.erase(it);
    }
}

void TextureCache::removeUnused()
{
    decoder_.drop();
    std::erase_if(textures_, [](const auto& entry) {
        Texture* const texture = entry.second;
        // A count of 1 is the cache's own reference; with one sprite holding it too it is 2 and
        // the entry stays.
        if (texture->referenceCount() > 1) {
            return false;
        }
        texture->release();
        return true;
    });
}

void TextureCache::removeUnused(const std::vector<std::string>& files)
{
    decoder_.drop(files);
    for (const std::string& file : files) {
        const Texture* const texture = find(file);
        if (texture != nullptr && texture->referenceCount() == 1) {
            remove(file);
        }
    }
}

void TextureCache::clear()
{
    // The references go first, because clearing the map only drops raw pointers.
    for (auto& [file, texture] : textures_) {
        texture->release();
    }
    textures_.clear();
    decoder_.stop();
}

std::size_t TextureCache::preloadedBytes() const
{
    return decoder_.heldBytes();
}

void TextureCache::waitForReadAhead() const
{
    decoder_.waitUntilResting();
}

}  // namespace engine
