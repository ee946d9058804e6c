/*
 * Keeps one retained texture per file name, so repeated requests share the same object. Each
 * removal path pairs the retain() made in get() with one release().
 */
#include "platform/TextureCache.h"

#include "platform/Texture.h"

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
    Texture* texture = Texture::load(file);
    // A failed load is not stored, so the next request for that file tries again.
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
    std::erase_if(textures_, [](const auto& entry) {
        Texture* const texture = entry.second;
        // The cache accounts for one reference, so a count of 2 means something else still holds
        // the texture.
        if (texture->referenceCount() > 1) {
            return false;
        }
        texture->release();
        return true;
    });
}

void TextureCache::clear()
{
    for (auto& [file, texture] : textures_) {
        texture->release();
    }
    textures_.clear();
}

}  // namespace engine
