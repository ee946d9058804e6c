#pragma once

#include <map>
#include <string>

namespace engine {

class Texture;

// Loaded images by file name ("block.webp"); each file is read once. The cache
// retains what it holds until remove() or clear().
class TextureCache {
public:
    static TextureCache& instance();

    // The texture of a file, loading it on first use; null when it cannot be loaded.
    Texture* get(const std::string& file);
    Texture* find(const std::string& file) const;
    void remove(const std::string& file);
    void clear();

private:
    std::map<std::string, Texture*> textures_;
};

}  // namespace engine
