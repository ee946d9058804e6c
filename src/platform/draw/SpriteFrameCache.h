#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Rect.h"
#include "platform/draw/SpriteFrame.h"

namespace engine {

class Texture;

// Registered frames by name, each a rectangle of a texture (retained while the
// frame is registered). Registering a name again replaces the frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    void add(const std::string& name, Texture* texture, const Rect& rect);
    std::optional<SpriteFrame> find(const std::string& name) const;
    bool contains(const std::string& name) const;
    void remove(const std::string& name);
    void clear();

private:
    std::map<std::string, SpriteFrame> frames_;
};

}  // namespace engine
