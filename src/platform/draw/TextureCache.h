#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/draw/PictureDecoder.h"

namespace engine {

class Texture;

// Loaded images by file name ("block.webp"); each file is read once while
// something draws it. The cache retains what it holds until remove(), clear() or,
// for a texture nothing else holds any more, removeUnused(): the director calls
// that when a scene has gone, so the pictures of a screen left behind do not stay
// in memory for good (they are read again if the screen comes back).
//
// A screen that knows what the next one draws asks for its pictures ahead
// (preload()): they are read on the decoder's thread while this screen still runs,
// and the next one's get() finds them read. Until then they belong to the cache
// alone, so removeUnused() and clear() drop them as they drop unused textures.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a file, loading it on first use (or taking what preload() read
    // of it); null when it cannot be loaded.
    Texture* get(const std::string& file);
    Texture* find(const std::string& file) const;
    // Has the files not loaded yet read on the decoder's thread.
    void preload(const std::vector<std::string>& files);
    void remove(const std::string& file);
    // Drops every texture that only the cache still holds: no node, sprite frame or
    // label draws it; and every picture read ahead that no get() took.
    void removeUnused();
    // The same for `files` alone, for a screen that moves on from pictures of its
    // own while it runs (a page turned away from).
    void removeUnused(const std::vector<std::string>& files);
    // Drops everything and ends the decoder's thread (the director's reset).
    void clear();
    // What the pictures read ahead and not taken yet hold.
    std::size_t preloadedBytes() const;
    // Until the decoder's thread rests (PictureDecoder::waitUntilResting).
    void waitForReadAhead() const;

private:
    std::map<std::string, Texture*> textures_;
    PictureDecoder decoder_;
};

}  // namespace engine
