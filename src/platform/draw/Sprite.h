#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/base/Rect.h"

namespace engine {

class Texture;

// A rectangle of an image. The content size is the size of its texture rectangle
// (image pixels = design units). Without a texture it is a plain white rectangle
// of its texture rectangle's size, which setColor and setOpacity turn into any
// colour: the game's bars, veils and flashes.
class Sprite : public Node {
public:
    // A plain sprite; give it a size with setTextureRect({0, 0, w, h}).
    static Sprite* create();
    // The whole image, through the TextureCache; null when the file cannot be loaded.
    static Sprite* create(const std::string& file);
    // A rectangle of the image (image pixels, from its upper-left corner).
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* create(Texture* texture, const Rect& rect);
    // A frame registered in the SpriteFrameCache; null when there is none.
    static Sprite* createFromFrame(const std::string& frameName);

    void setTexture(Texture* texture);
    Texture* texture() const { return texture_; }
    // Also sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return rect_; }
    bool setFrame(const std::string& frameName);

    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

protected:
    Sprite() = default;
    ~Sprite() override;
    bool init() override;
    bool init(Texture* texture, const Rect& rect);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Texture* texture_ = nullptr;
    Rect rect_;
};

}  // namespace engine
