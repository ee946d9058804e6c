#include "platform/draw/Label.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/base/Canvas.h"
#include "platform/base/Device.h"
#include "platform/scene/NodeServices.h"
#include "platform/draw/Image.h"
#include "platform/draw/TextRasterizer.h"
#include "platform/draw/Texture.h"

namespace engine {

namespace {

// Every label whose texture is out of date, to be rendered ahead.
std::unordered_set<const Label*>& waiting()
{
    static std::unordered_set<const Label*> labels;
    return labels;
}

TextStyle scaledBy(TextStyle style, float scale)
{
    style.size *= scale;
    style.lineWidth *= scale;
    style.outlineWidth *= scale;
    style.shadowOffset = style.shadowOffset * scale;
    style.shadowBlur *= scale;
    return style;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float size, float lineWidth,
                     TextAlign align)
{
    TextStyle style;
    style.font = fontFile;
    style.size = size;
    style.lineWidth = lineWidth;
    style.align = align;
    return engine::create<Label>(text, style);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size)
{
    TextStyle style;
    style.font = fontName;
    style.systemFont = true;
    style.size = size;
    return engine::create<Label>(text, style);
}

bool Label::init(const std::string& text, const TextStyle& style)
{
    std::string error;
    if (!TextRasterizer::canRender(style, error)) {
        Device::log("%s", error.c_str());
        return false;
    }
    text_ = text;
    style_ = style;
    waiting().insert(this);
    return Node::init();
}

Label::~Label()
{
    waiting().erase(this);
    if (texture_ != nullptr) {
        texture_->release();
    }
}

void Label::setText(const std::string& text)
{
    if (text != text_) {
        text_ = text;
        changed();
    }
}

void Label::restyle(const TextStyle& style)
{
    if (!(style == style_)) {
        style_ = style;
        changed();
    }
}

void Label::changed()
{
    dirty_ = true;
    sized_ = false;
    waiting().insert(this);
}

void Label::setFontSize(float size)
{
    TextStyle style = style_;
    style.size = size;
    restyle(style);
}

void Label::setTextColor(const Rgba& color)
{
    TextStyle style = style_;
    style.textColor = color;
    restyle(style);
}

void Label::setOutline(const Rgba& color, float width)
{
    TextStyle style = style_;
    style.outlineColor = color;
    style.outlineWidth = width;
    restyle(style);
}

void Label::setGlow(const Rgba& color)
{
    TextStyle style = style_;
    style.glow = true;
    style.glowColor = color;
    restyle(style);
}

void Label::setShadow(const Rgba& color, const Vec2& offset, float blur)
{
    TextStyle style = style_;
    style.shadow = true;
    style.shadowColor = color;
    style.shadowOffset = offset;
    style.shadowBlur = blur;
    restyle(style);
}

void Label::clearEffects()
{
    TextStyle style = style_;
    style.outlineWidth = 0.0f;
    style.glow = false;
    style.shadow = false;
    restyle(style);
}

void Label::setLineWidth(float width)
{
    TextStyle style = style_;
    style.lineWidth = width;
    restyle(style);
}

void Label::setAlignment(TextAlign align)
{
    TextStyle style = style_;
    style.align = align;
    restyle(style);
}

const Texture* Label::texture() const
{
    render();
    return texture_;
}

Size Label::contentSize() const
{
    if (!sized_) {
        renderedSize_ = TextRasterizer::measure(text_, style_);
        sized_ = true;
    }
    return renderedSize_;
}

// Text textures are the expensive part of a label: made again only when the text or
// the style has changed since the last time.
void Label::render() const
{
    const float scale = NodeServices::pixelsPerUnit();
    if (!dirty_ && scale == renderedScale_) {
        return;
    }
    dirty_ = false;
    renderedScale_ = scale;
    waiting().erase(this);
    if (texture_ != nullptr) {
        texture_->release();
        texture_ = nullptr;
    }
    const Image image = TextRasterizer::render(text_, scale == 1.0f ? style_ : scaledBy(style_, scale));
    drawnSize_ = {static_cast<float>(image.width()) / scale, static_cast<float>(image.height()) / scale};
    if (scale == 1.0f) {
        renderedSize_ = drawnSize_;
        sized_ = true;
    }
    if (!image.empty()) {
        texture_ = Texture::fromImage(image);
        texture_->retain();
    }
}

void Label::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    render();
    if (texture_ != nullptr) {
        canvas.drawQuad(texture_, world, {0, 0, drawnSize_.width, drawnSize_.height}, {0, 0, 1, 1}, tint,
                        blend());
    }
}

void Label::renderAhead(const std::vector<const Node*>& shown, SpareTime spare)
{
    std::vector<const Label*> due;
    for (const Label* label : waiting()) {
        const Node* root = label;
        while (root->parent() != nullptr) {
            root = root->parent();
        }
        if (std::find(shown.begin(), shown.end(), root) != shown.end()) {
            due.push_back(label);
        }
    }
    for (const Label* label : due) {
        if (spare.over()) {
            return;
        }
        // One that would end past the spare time waits for a frame with more room
        // left: started anyway, a large text would carry the frame well beyond it.
        if (spare.take(label->renderCost())) {
            label->render();
        }
    }
}

// Rendering costs about a label's pixels (glyphs, outline, glow and shadow laid
// over each of them) and a little more for the texture: 13 ns a pixel and 50 µs on
// the machine the budgets are measured on, where a 876 × 214 tip takes 2.4 ms.
std::chrono::nanoseconds Label::renderCost() const
{
    constexpr long long perLabel = 50'000;
    constexpr long long perPixel = 13;
    const Size size = contentSize();
    return std::chrono::nanoseconds(perLabel + perPixel * static_cast<long long>(size.width * size.height));
}

}  // namespace engine
