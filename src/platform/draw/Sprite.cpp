/*
 * Draws a rectangle of a texture as one quad, or a plain tinted quad without one. The file and
 * frame factories look the texture up in a cache, return null when that fails, and otherwise end
 * in the init() that sets texture and rectangle. The sprite holds one reference on its texture,
 * from setTexture() until another replaces it or the destructor runs.
 */
#include "platform/draw/Sprite.h"

#include "platform/base/Canvas.h"
#include "platform/draw/SpriteFrameCache.h"
#include "platform/draw/Texture.h"
#include "platform/draw/TextureCache.h"

namespace engine {

Sprite* Sprite::create()
{
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    Texture* texture = TextureCache::getInstance().get(file);
    if (texture == nullptr) {
        return nullptr;
    }
    const Size size = texture->size();
    return create(texture, {0, 0, size.width, size.height});
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    Texture* texture = TextureCache::getInstance().get(file);
    return texture == nullptr ? nullptr : create(texture, rect);
}

Sprite* Sprite::create(Texture* texture, const Rect& rect)
{
    return engine::create<Sprite>(texture, rect);
}

Sprite* Sprite::createFromFrame(const std::string& frameName)
{
    const auto frame = SpriteFrameCache::getInstance().find(frameName);
    return frame ? create(frame->texture, frame->rect) : nullptr;
}

bool Sprite::init()
{
    return Node::init();
}

bool Sprite::init(Texture* texture, const Rect& rect)
{
    if (texture == nullptr) {
        return false;
    }
    setTexture(texture);
    setTextureRect(rect);
    return Node::init();
}

Sprite::~Sprite()
{
    if (texture_ != nullptr) {
        texture_->release();
    }
}

void Sprite::setTexture(Texture* texture)
{
    // The new texture is retained before the old one is released, so setting the same texture
    // again cannot drop its last reference in between.
    if (texture != nullptr) {
        texture->retain();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
    texture_ = texture;
}

void Sprite::setTextureRect(const Rect& rect)
{
    rect_ = rect;
    setContentSize(rect.size());
}

bool Sprite::setFrame(const std::string& frameName)
{
    const auto frame = SpriteFrameCache::getInstance().find(frameName);
    // An unknown name leaves the current texture and rectangle as they were.
    if (!frame) {
        return false;
    }
    setTexture(frame->texture);
    setTextureRect(frame->rect);
    return true;
}

void Sprite::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    const Size size = contentSize();
    const Rect local{0, 0, size.width, size.height};
    if (texture_ == nullptr) {
        canvas.drawQuad(nullptr, world, local, {0, 0, 1, 1}, tint, blend());
        return;
    }
    const Size image = texture_->size();
    // Texture coordinates are fractions of the image: (64, 0, 32, 32) in a 128 × 64 image gives
    // (0.5, 0, 0.25, 0.5). The quad takes the content size instead, so changing that alone
    // stretches the picture.
    const Rect uv{rect_.x / image.width, rect_.y / image.height, rect_.width / image.width, rect_.height / image.height};
    canvas.drawQuad(texture_, world, local, uv, tint, blend());
}

}  // namespace engine
