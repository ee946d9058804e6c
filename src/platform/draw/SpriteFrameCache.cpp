/*
 * Maps names to texture rectangles for the whole program, holding one texture reference per entry,
 * which remove() and clear() give back.
 */
#include "platform/draw/SpriteFrameCache.h"

#include "platform/draw/Texture.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::add(const std::string& name, Texture* texture, const Rect& rect)
{
    if (texture == nullptr) {
        return;
    }
    // Retained before remove(), which may release the last reference to this same texture when the
    // name is being registered again.
    texture->retain();
    remove(name);
    frames_[name] = {texture, rect};
}

std::optional<SpriteFrame> SpriteFrameCache::find(const std::string& name) const
{
    const auto it = frames_.find(name);
    if (it == frames_.end()) {
        return std::nullopt;
    }
    // The copy carries no reference of its own, so a caller that keeps the texture must retain it.
    return it->second;
}

bool SpriteFrameCache::contains(const std::string& name) const
{
    return frames_.contains(name);
}

void SpriteFrameCache::remove(const std::string& name)
{
    const auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second.texture->release();
        frames_.erase(it);
    }
}

void SpriteFrameCache::clear()
{
    for (auto& [name, frame] : frames_) {
        frame.texture->release();
    }
    frames_.clear();
}

}  // namespace engine
