/*
 * Draws a panel as up to nine quads cut from one cell of a texture. init() stores the texture, the
 * cell and the insets; draw() turns the insets into cap sizes, has spans() split each axis into
 * cap, middle and cap, and pairs the columns with the rows. The split is worked out anew on each
 * draw, so a changed content size shows at the next one.
 */
#include "platform/draw/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "platform/base/Canvas.h"
#include "platform/draw/Texture.h"
#include "platform/draw/TextureCache.h"

namespace engine {

namespace {

// Three spans along one axis: the two caps and the stretchable middle, first in
// source pixels, then in the drawn size. Caps shrink evenly when the panel is
// smaller than both together.
struct Spans {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Spans spans(float start, float length, float capStart, float capEnd, float drawnLength)
{
    const float caps = capStart + capEnd;
    // Caps of 72 + 72 in a drawn length of 96 give 96 / 144 = 2/3: each cap is drawn 48 long and
    // the middle gets nothing. The second test keeps the division off a zero sum.
    const float shrink = caps > drawnLength && caps > 0.0f ? drawnLength / caps : 1.0f;
    const float drawnStart = capStart * shrink;
    const float drawnEnd = capEnd * shrink;
    // The source cuts ignore the shrink, so a shrunk cap still shows its whole corner. A 240-pixel
    // cell with caps of 72, drawn 400 long, is cut at 0, 72, 168, 240 and placed at 0, 72, 328,
    // 400.
    return {{start, start + capStart, start + length - capEnd, start + length},
            {0.0f, drawnStart, drawnLength - drawnEnd, drawnLength}};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& cell, const Rect& capInsets)
{
    Texture* texture = TextureCache::getInstance().get(file);
    return texture == nullptr ? nullptr : create(texture, cell, capInsets);
}

NineSliceSprite* NineSliceSprite::create(Texture* texture, const Rect& cell, const Rect& capInsets)
{
    return engine::create<NineSliceSprite>(texture, cell, capInsets);
}

bool NineSliceSprite::init(Texture* texture, const Rect& cell, const Rect& capInsets)
{
    if (texture == nullptr) {
        return false;
    }
    texture_ = texture;
    texture_->retain();
    cell_ = cell;
    insets_ = capInsets;
    setContentSize(cell.size());
    return Node::init();
}

NineSliceSprite::~NineSliceSprite()
{
    if (texture_ != nullptr) {
        texture_->release();
    }
}

void NineSliceSprite::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    const Size size = contentSize();
    const Size image = texture_->size();
    const float left = std::clamp(insets_.x, 0.0f, cell_.width);
    const float top = std::clamp(insets_.y, 0.0f, cell_.height);
    // The far caps are what the near cap and the centre leave, such as 240 - 72 - 96 = 72; a
    // centre reaching past the cell leaves 0, not a negative cap.
    const float right = std::max(cell_.width - left - insets_.width, 0.0f);
    const float bottom = std::max(cell_.height - top - insets_.height, 0.0f);
    const Spans columns = spans(cell_.x, cell_.width, left, right, size.width);
    // Rows run down the image but up the screen: the image's top row is drawn at
    // the panel's top.
    const Spans rows = spans(cell_.y, cell_.height, top, bottom, size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = columns.target[column];
            const float x1 = columns.target[column + 1];
            const float y0 = size.height - rows.target[row + 1];
            const float y1 = size.height - rows.target[row];
            // A cap of size 0 or a middle squeezed to nothing has no area to draw.
            if (x1 <= x0 || y1 <= y0) {
                continue;
            }
            const Rect local{x0, y0, x1 - x0, y1 - y0};
            const Rect uv{columns.source[column] / image.width, rows.source[row] / image.height,
                          (columns.source[column + 1] - columns.source[column]) / image.width,
                          (rows.source[row + 1] - rows.source[row]) / image.height};
            canvas.drawQuad(texture_, world, local, uv, tint, blend());
        }
    }
}

}  // namespace engine
