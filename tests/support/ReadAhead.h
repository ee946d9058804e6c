#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/draw/DecodedImage.h"
#include "platform/draw/TextureCache.h"

// For tests of the pictures read ahead: what files take once read, and a wait for
// the decoder's thread.
namespace ReadAhead {

inline std::size_t bytesOf(const std::vector<std::string>& files)
{
    std::size_t total = 0;
    for (const std::string& file : files) {
        total += engine::DecodedImage::read(file).bytes();
    }
    return total;
}

// Once the thread rests, whether the pictures read and not taken hold `bytes`: the
// thread has read what was asked, and nothing more.
inline bool heldBecomes(std::size_t bytes)
{
    const engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.waitForReadAhead();
    return cache.preloadedBytes() == bytes;
}

}  // namespace ReadAhead
