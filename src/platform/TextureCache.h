#pragma once

#include <map>
#include <string>

namespace engine {

class Texture;

// Loaded images by file name ("block.webp"); each file is read once while
// something draws it. The cache retains what it holds until remove(), clear() or,
// for a texture nothing else holds any more, removeUnused(): the director calls
// that when a scene has gone, so the pictures of a screen left behind do not stay
// in memory for good (they are read again if the screen comes back).
class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a file, loading it on first use; null when it cannot be loaded.
    Texture* get(const std::string& file);
    Texture* find(const std::string& file) const;
    void remove(const std::string& file);
    // Drops every texture that only the cache still holds: no node, sprite frame or
    // label draws it.
    void removeUnused();
    void clear();

private:
    std::map<std::string, Texture*> textures_;
};

}  // namespace engine
