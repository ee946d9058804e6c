#include "platform/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>

#include "platform/draw/Texture.h"
#include "platform/sdl/BandWorkers.h"
#include "platform/sdl/LinearStretch.h"
#include "platform/sdl/DiscFill.h"
#include "platform/sdl/PixelBlit.h"
#include "platform/sdl/RectFill.h"
#include "platform/sdl/SoftwareTriangles.h"
#include "platform/sdl/StretchCache.h"
#include "platform/sdl/TextureBackend.h"

namespace engine::sdl {

namespace {

SDL_BlendMode blendModeFor(const BlendFunc& blend)
{
    using Factor = BlendFunc::Factor;
    if (blend.dst == Factor::One) {
        return SDL_BLENDMODE_ADD;
    }
    if (blend.src == Factor::Zero && blend.dst == Factor::Zero) {
        return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both{};
    if (SDL_IntersectRect(&a, &b, &both) == SDL_FALSE) {
        return {0, 0, 0, 0};
    }
    return both;
}

bool sameSize(const SDL_Rect& source, const SDL_FRect& target)
{
    return std::abs(target.w - static_cast<float>(source.w)) < 0.01f &&
           std::abs(target.h - static_cast<float>(source.h)) < 0.01f;
}

// Drawn with every corner fully transparent under a blend that weighs the source by
// its alpha, a shape leaves the frame as it is: faded-out banners stay in the tree,
// and a scaled one would otherwise cost a stretch of its whole picture.
bool invisible(std::span<const Vertex> vertices, const BlendFunc& blend)
{
    using Factor = BlendFunc::Factor;
    const bool weighsByAlpha =
        blend.src == Factor::SrcAlpha && (blend.dst == Factor::OneMinusSrcAlpha || blend.dst == Factor::One);
    return weighsByAlpha && std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 0; });
}

// The whole pixels a rectangle covers, its edges rounded one by one: pieces that meet
// in between two pixels still meet, where rounding each one's place and size alone
// could leave a gap or an overlap between them (the seams of a stretched panel).
SDL_Rect wholePixels(const SDL_FRect& r)
{
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.x + r.w)) - left, static_cast<int>(std::lround(r.y + r.h)) - top};
}

// The pixels SDL's software renderer fills for a rectangle of plain colour: place
// and size each cut to whole pixels, at least one pixel wide and high.
SDL_Rect fillPixels(const SDL_FRect& r)
{
    return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
            std::max(static_cast<int>(r.h), 1)};
}

bool sameColor(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::optional<RectFill::Mode> fillModeFor(SDL_BlendMode mode)
{
    switch (mode) {
    case SDL_BLENDMODE_NONE: return RectFill::Mode::Copy;
    case SDL_BLENDMODE_BLEND: return RectFill::Mode::Blend;
    case SDL_BLENDMODE_ADD: return RectFill::Mode::Add;
    default: return std::nullopt;
    }
}

// `area` of `from` onto the same pixels of `to`, a row at a time: both are frames
// of one size and format, and a blit would blend the translucent pixels.
void copyPixels(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area)
{
    const auto* source = static_cast<const std::uint8_t*>(from->pixels);
    auto* target = static_cast<std::uint8_t*>(to->pixels);
    const std::size_t row = static_cast<std::size_t>(area.w) * 4;
    const std::ptrdiff_t x = static_cast<std::ptrdiff_t>(area.x) * 4;
    BandWorkers::shared().run(area, [&](const SDL_Rect& band) {
        for (int y = band.y; y < band.y + band.h; ++y) {
            std::memcpy(target + static_cast<std::ptrdiff_t>(y) * to->pitch + x,
                        source + static_cast<std::ptrdiff_t>(y) * from->pitch + x, row);
        }
    });
}

// The pixels of `target` a drawing over `wanted` inside `clip` may touch.
SDL_Rect reachable(const SDL_Surface* target, const SDL_Rect& wanted, const SDL_Rect& clip)
{
    return intersection(intersection(wanted, clip), {0, 0, target->w, target->h});
}

// A large picture laid, colour filled or frame faded in by the threads of the
// bands, each band inside the clip and its own rows. A blit lays nothing of a
// rectangle whose part in the clip reaches past its picture; a band could lie in
// the picture where the whole does not, so such a rectangle is one band.
void blitInBands(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y, const SDL_Rect& clip,
                 const SDL_Color& tint, PixelBlit::Mode mode)
{
    const bool inPicture = from.x >= 0 && from.y >= 0 && from.x + from.w <= source->w && from.y + from.h <= source->h;
    if (!inPicture) {
        PixelBlit::draw(source, from, target, x, y, clip, tint, mode);
        return;
    }
    BandWorkers::shared().run(reachable(target, {x, y, from.w, from.h}, clip), [&](const SDL_Rect& band) {
        PixelBlit::draw(source, from, target, x, y, band, tint, mode);
    });
}

void fillInBands(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Color& color,
                 RectFill::Mode mode)
{
    BandWorkers::shared().run(reachable(target, rect, clip), [&](const SDL_Rect& band) {
        RectFill::plain(target, rect, band, color, mode);
    });
}

std::uint8_t inverted(int destination, int source, int alpha)
{
    // result = source × (1 − destination) + destination × (1 − source), laid over
    // the destination by the source's coverage.
    const int invert = (source * (255 - destination) + destination * (255 - source)) / 255;
    return static_cast<std::uint8_t>(destination + (invert - destination) * alpha / 255);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface, unsigned generation)
    : renderer_(renderer), surface_(surface), generation_(generation), width_(surface->w), height_(surface->h)
{
}

SdlCanvas::~SdlCanvas()
{
    for (SDL_Texture* texture : scratches_) {
        SDL_DestroyTexture(texture);
    }
    layers_.insert(layers_.end(), spareLayers_.begin(), spareLayers_.end());
    for (SDL_Surface* layer : layers_) {
        SDL_FreeSurface(layer);
    }
    if (readBack_ != nullptr) {
        SDL_DestroyTexture(readBack_);
    }
    SDL_FreeSurface(base_);
}

void SdlCanvas::begin(const SDL_Rect& viewport, const Size& designSize)
{
    start(viewport, designSize);
    StretchCache::drawingWhole();
    clearPending_ = true;
    onLast_ = false;
}

void SdlCanvas::beginOnLast(const SDL_Rect& viewport, const Size& designSize)
{
    start(viewport, designSize);
    clearPending_ = false;
    onLast_ = true;
    redrawn_.clear();
}

// Each area starts black, as a whole frame does: whether a whole frame is cleared or
// covered by an opaque picture first, every pixel it shows started from black. On
// the base, it starts as the frame's first drawings left it, in one copy instead of
// the blends of a background and a translucent panel.
bool SdlCanvas::onlyInside(const Rect& designArea, bool onBase)
{
    if (!onLast_) {
        return false;
    }
    const SDL_FPoint upperLeft = toPixels({designArea.x, designArea.top()});
    const SDL_FPoint lowerRight = toPixels({designArea.right(), designArea.y});
    const int left = static_cast<int>(std::floor(upperLeft.x));
    const int top = static_cast<int>(std::floor(upperLeft.y));
    const SDL_Rect area = intersection({left, top, static_cast<int>(std::ceil(lowerRight.x)) - left,
                                        static_cast<int>(std::ceil(lowerRight.y)) - top},
                                       viewport_);
    clips_.assign(1, area);
    asked_.assign(1, viewport_);
    applyClip();
    const bool fromBase = onBase && baseKept_;
    if (area.w <= 0 || area.h <= 0) {
        return fromBase;
    }
    SDL_RenderFlush(renderer_);
    // Our own copy and fill, never SDL's: those are cut by the surface's clip, which
    // the renderer sets lazily and may still be the last drawing's.
    if (fromBase) {
        copyPixels(base_, surface_, area);
    } else {
        fillInBands(surface_, area, area, {0, 0, 0, 255}, RectFill::Mode::Copy);
    }
    redrawn_.push_back(area);
    return fromBase;
}

bool SdlCanvas::keepBase()
{
    if (onLast_ || !layers_.empty()) {
        return false;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    if (base_ == nullptr && !spareLayers_.empty()) {
        base_ = spareLayers_.back();
        spareLayers_.pop_back();
    }
    if (base_ == nullptr) {
        base_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    baseKept_ = base_ != nullptr;
    if (baseKept_) {
        copyPixels(surface_, base_, {0, 0, width_, height_});
    }
    return baseKept_;
}

bool SdlCanvas::startOnBase()
{
    if (onLast_ || !baseKept_ || !layers_.empty()) {
        return false;
    }
    SDL_RenderFlush(renderer_);
    copyPixels(base_, surface_, {0, 0, width_, height_});
    clearPending_ = false;
    return true;
}

void SdlCanvas::start(const SDL_Rect& viewport, const Size& designSize)
{
    spareLayers_.insert(spareLayers_.end(), layers_.begin(), layers_.end());
    layers_.clear();
    if (!layeredLastFrame_) {
        releaseSpareLayers();
    }
    layeredLastFrame_ = false;
    StretchCache::nextFrame();
    SDL_SetRenderTarget(renderer_, nullptr);
    viewport_ = viewport;
    scale_ = static_cast<float>(viewport.w) / designSize.width;
    designHeight_ = designSize.height;
    clips_.assign(1, viewport);
    asked_.assign(1, viewport);
    applyClip();
}

void SdlCanvas::finish()
{
    clearIfPending();
    SDL_RenderFlush(renderer_);
}

// The frame is cleared to black only once something is drawn that does not cover
// all of it: most frames start with an opaque full-screen background, and clearing
// under it would be a second pass over every pixel.
void SdlCanvas::clearIfPending()
{
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

SDL_FPoint SdlCanvas::toPixels(const Vec2& design) const
{
    return {static_cast<float>(viewport_.x) + design.x * scale_,
            static_cast<float>(viewport_.y) + (designHeight_ - design.y) * scale_};
}

// A texture reaches SDL only when SDL draws it: most pictures are blitted from the
// texture's own pixels, and need no second copy on the renderer.
SDL_Texture* SdlCanvas::upload(const Texture* texture) const
{
    return texture == nullptr ? nullptr : texture->backend().on(renderer_, generation_);
}

void SdlCanvas::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              const BlendFunc& blend)
{
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        converted.push_back({toPixels(v.position), {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    }
    if (invisible(vertices, blend)) {
        return;
    }
    if (blend == BlendFunc::Invert) {
        clearIfPending();
        drawInverted(texture, converted, indices);
    } else if (!copyAsRectangle(texture, converted, indices, blendModeFor(blend))) {
        clearIfPending();
        render(texture, converted, indices, blendModeFor(blend));
    }
}

// A dot that stays round after its transform (no turn, the same scale both ways) is
// our fill; a squashed or turned one stays triangles.
void SdlCanvas::drawDot(const Transform& world, const Vec2& centre, float radius, const Rgba& color,
                        const BlendFunc& blend)
{
    const std::optional<RectFill::Mode> fill = fillModeFor(blendModeFor(blend));
    const bool round = world.b == 0.0f && world.c == 0.0f && world.a == world.d && world.a > 0.0f;
    if (!fill || !round || blend == BlendFunc::Invert) {
        Canvas::drawDot(world, centre, radius, color, blend);
        return;
    }
    if (color.a == 0 && (blend.dst == BlendFunc::Factor::OneMinusSrcAlpha || blend.dst == BlendFunc::Factor::One)) {
        return;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    const SDL_FPoint at = toPixels(world.apply(centre));
    DiscFill::draw(surface_, at.x, at.y, radius * world.a * scale_, clips_.back(), {color.r, color.g, color.b, color.a},
                   *fill);
}

// Most of what a frame draws is an upright rectangle: of a texture, of a colour or
// of a gradient from top to bottom. SDL's software renderer fills triangles many
// times slower than rectangles are copied, so such quads are drawn as rectangles;
// what lands on the screen is the same rectangle. A turned or mirrored quad stays
// triangles.
bool SdlCanvas::copyAsRectangle(const Texture* picture, const std::vector<SDL_Vertex>& v,
                                std::span<const int> indices, SDL_BlendMode mode)
{
    static constexpr int quad[] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), std::begin(quad), std::end(quad))) {
        return false;
    }
    // Corner 0 is the lower left, 1 the lower right, 2 the upper right, 3 the upper left.
    const bool upright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                         v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
                         v[1].position.x > v[0].position.x && v[0].position.y > v[3].position.y;
    if (!upright) {
        return false;
    }
    const SDL_FRect target{v[3].position.x, v[3].position.y, v[1].position.x - v[3].position.x,
                           v[1].position.y - v[3].position.y};
    if (picture == nullptr) {
        return fillRectangle(v, target, mode);
    }
    const SDL_Color color = v[0].color;
    for (const SDL_Vertex& corner : v) {
        if (!sameColor(corner.color, color)) {
            return false;
        }
    }
    const bool straightPicture = v[0].tex_coord.x == v[3].tex_coord.x && v[1].tex_coord.x == v[2].tex_coord.x &&
                                 v[0].tex_coord.y == v[1].tex_coord.y && v[2].tex_coord.y == v[3].tex_coord.y &&
                                 v[1].tex_coord.x > v[0].tex_coord.x && v[0].tex_coord.y > v[3].tex_coord.y;
    if (!straightPicture) {
        return false;
    }
    const int width = picture->backend().surface->w;
    const int height = picture->backend().surface->h;
    const SDL_Rect source{static_cast<int>(std::lround(v[3].tex_coord.x * width)),
                          static_cast<int>(std::lround(v[3].tex_coord.y * height)),
                          static_cast<int>(std::lround((v[1].tex_coord.x - v[3].tex_coord.x) * width)),
                          static_cast<int>(std::lround((v[1].tex_coord.y - v[3].tex_coord.y) * height))};
    // An opaque picture drawn fully opaque needs no blending: a plain copy.
    const bool plainCopy = picture->backend().opaque && color.a == 255 && mode == SDL_BLENDMODE_BLEND;
    if (blitDirectly(*picture, source, target, color, plainCopy ? SDL_BLENDMODE_NONE : mode)) {
        return true;
    }
    SDL_Texture* texture = upload(picture);
    if (texture == nullptr) {
        return true;
    }
    clearIfPending();
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : mode);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_Rect drawn = wholePixels(target);
    SDL_RenderCopy(renderer_, texture, &source, &drawn);
    return true;
}

// A rectangle of one colour, or with its top corners of one colour and its bottom
// ones of another (a gradient layer), is our fill; under a blend of SDL's own a
// plain colour is SDL's rectangle fill and a gradient SDL's triangles.
bool SdlCanvas::fillRectangle(const std::vector<SDL_Vertex>& v, const SDL_FRect& target, SDL_BlendMode mode)
{
    const SDL_Color& top = v[3].color;
    const SDL_Color& bottom = v[0].color;
    if (!sameColor(v[0].color, v[1].color) || !sameColor(v[2].color, v[3].color)) {
        return false;
    }
    const bool plain = sameColor(top, bottom);
    const std::optional<RectFill::Mode> fill = fillModeFor(mode);
    if (!fill) {
        if (!plain) {
            return false;
        }
        clearIfPending();
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_SetRenderDrawColor(renderer_, top.r, top.g, top.b, top.a);
        SDL_RenderFillRectF(renderer_, &target);
        return true;
    }
    const SDL_Rect drawn = plain ? fillPixels(target) : wholePixels(target);
    const bool opaque = *fill == RectFill::Mode::Copy || (top.a == 255 && bottom.a == 255 && *fill == RectFill::Mode::Blend);
    if (opaque && coversFrame(drawn)) {
        clearPending_ = false;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    if (plain) {
        fillInBands(surface_, drawn, clips_.back(), top, *fill);
    } else {
        BandWorkers::shared().run(reachable(surface_, drawn, clips_.back()), [&](const SDL_Rect& band) {
            RectFill::gradient(surface_, drawn, band, top, bottom, target.y, target.y + target.h, *fill);
        });
    }
    return true;
}

// One to one the blit takes the picture as it is; scaled, the picture stretched as
// SDL would stretch it, then tinted and blended like any other. The blends of SDL's
// own stay SDL's.
bool SdlCanvas::blitDirectly(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target,
                             const SDL_Color& tint, SDL_BlendMode mode)
{
    if (mode == SDL_BLENDMODE_MOD || mode == SDL_BLENDMODE_MUL) {
        return false;
    }
    const PixelBlit::Mode blit = mode == SDL_BLENDMODE_NONE  ? PixelBlit::Mode::Copy
                                 : mode == SDL_BLENDMODE_ADD ? PixelBlit::Mode::Add
                                                             : PixelBlit::Mode::Blend;
    SDL_Surface* picture = texture.backend().surface;
    if (sameSize(source, target)) {
        lay(picture, source, {static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)), source.w,
                              source.h}, tint, blit);
        return true;
    }
    const SDL_Rect drawn = wholePixels(target);
    if (drawn.w <= 0 || drawn.h <= 0) {
        return true;
    }
    if (!stretchesWhole(drawn)) {
        return false;
    }
    if (SDL_Surface* kept = texture.backend().stretched(source, drawn.w, drawn.h)) {
        lay(kept, {0, 0, drawn.w, drawn.h}, drawn, tint, blit);
        return true;
    }
    layStretching(picture, source, drawn, tint, blit);
    return true;
}

// A stretch not kept (too large, or the picture changes size every frame): just the
// part that shows is stretched, the same pixels the whole stretch has there, a band
// of rows at a time into a small surface, where it is still in the cache when it is
// blended. A large part is shared among the band threads, each with a surface of
// its own.
void SdlCanvas::layStretching(SDL_Surface* picture, const SDL_Rect& source, const SDL_Rect& drawn,
                              const SDL_Color& tint, PixelBlit::Mode blit)
{
    constexpr int BandRows = 32;
    const SDL_Rect shown = intersection(drawn, intersection(clips_.back(), {0, 0, width_, height_}));
    if (shown.w <= 0 || shown.h <= 0) {
        return;
    }
    // The bands together cover what the whole would: no band clears the frame first.
    if (blit == PixelBlit::Mode::Copy && coversFrame(shown)) {
        clearPending_ = false;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    BandWorkers::shared().run(shown, [&](const SDL_Rect& part) {
        SDL_Surface* piece =
            SDL_CreateRGBSurfaceWithFormat(0, part.w, std::min(BandRows, part.h), 32, SDL_PIXELFORMAT_ARGB8888);
        if (piece == nullptr) {
            return;
        }
        for (int top = 0; top < part.h; top += BandRows) {
            const SDL_Rect band{part.x, part.y + top, part.w, std::min(BandRows, part.h - top)};
            LinearStretch::draw(picture, source, drawn.w, drawn.h,
                                {band.x - drawn.x, band.y - drawn.y, band.w, band.h}, piece);
            PixelBlit::draw(piece, {0, 0, band.w, band.h}, surface_, band.x, band.y, clips_.back(), tint, blit);
        }
        SDL_FreeSurface(piece);
    });
}

// `from` of `pixels` laid one to one with its upper left at `drawn`'s, inside the clip.
void SdlCanvas::lay(SDL_Surface* pixels, const SDL_Rect& from, const SDL_Rect& drawn, const SDL_Color& tint,
                    PixelBlit::Mode blit)
{
    if (blit == PixelBlit::Mode::Copy && coversFrame(drawn)) {
        clearPending_ = false;
    }
    clearIfPending();
    SDL_RenderFlush(renderer_);
    blitInBands(pixels, from, surface_, drawn.x, drawn.y, clips_.back(), tint, blit);
}

// Whether SDL would lay down the whole stretched picture, cut only by the clip: it
// does so for a copy inside the clip, and for one reaching past the frame's edge.
// Inside the frame but across the clip, it stretches just the part the clip lets
// through, which does not come out quite the same; that rare case stays SDL's.
bool SdlCanvas::stretchesWhole(const SDL_Rect& drawn) const
{
    const auto inside = [&drawn](const SDL_Rect& area) {
        return drawn.x >= area.x && drawn.y >= area.y && drawn.x + drawn.w <= area.x + area.w &&
               drawn.y + drawn.h <= area.y + area.h;
    };
    return inside(asked_.back()) || !inside({0, 0, width_, height_});
}

void SdlCanvas::render(const Texture* picture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices,
                       SDL_BlendMode mode)
{
    if (picture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    SDL_Texture* texture = upload(picture);
    if (texture == nullptr) {
        return;
    }
    SDL_SetTextureBlendMode(texture, mode);
    const SDL_Surface* pixels = picture->backend().surface;
    const std::vector<SDL_Vertex> prepared = SoftwareTriangles::prepare(vertices, indices, pixels->w, pixels->h);
    // Indices that no two triangles share: SDL would draw two triangles sharing an
    // edge of a rectangle as one copy, without the texel it takes back otherwise.
    std::vector<int> separate(prepared.size());
    std::iota(separate.begin(), separate.end(), 0);
    SDL_RenderGeometry(renderer_, texture, prepared.data(), static_cast<int>(prepared.size()), separate.data(),
                       static_cast<int>(separate.size()));
}

// SDL's renderers have no "one minus destination colour" factor, so the inverting
// blend is done by hand: the triangles are drawn alone onto a scratch target, and
// the covered pixels of the frame are combined with them on the CPU.
void SdlCanvas::drawInverted(const Texture* picture, const std::vector<SDL_Vertex>& vertices,
                             std::span<const int> indices)
{
    float left = static_cast<float>(width_), top = static_cast<float>(height_), right = 0.0f, bottom = 0.0f;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        top = std::min(top, v.position.y);
        right = std::max(right, v.position.x);
        bottom = std::max(bottom, v.position.y);
    }
    const SDL_Rect reach{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                         static_cast<int>(std::ceil(right - std::floor(left))) + 1,
                         static_cast<int>(std::ceil(bottom - std::floor(top))) + 1};
    const SDL_Rect box = intersection(reach, clips_.back());
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    const std::size_t count = static_cast<std::size_t>(box.w) * box.h;
    std::vector<std::uint32_t> source(count);
    std::vector<std::uint32_t> frame(count);
    const int pitch = box.w * 4;

    SDL_SetRenderTarget(renderer_, scratch());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    applyClip();
    render(picture, vertices, indices, SDL_BLENDMODE_BLEND);
    SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, source.data(), pitch);

    SDL_SetRenderTarget(renderer_, nullptr);
    applyClip();
    SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, frame.data(), pitch);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t s = source[i];
        const std::uint32_t d = frame[i];
        const int alpha = static_cast<int>(s >> 24);
        if (alpha == 0) {
            continue;
        }
        std::uint32_t out = d & 0xFF000000u;
        for (const int shift : {16, 8, 0}) {
            out |= static_cast<std::uint32_t>(inverted(static_cast<int>((d >> shift) & 0xFF),
                                                       static_cast<int>((s >> shift) & 0xFF), alpha))
                   << shift;
        }
        frame[i] = out;
    }
    if (readBack_ == nullptr) {
        readBack_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    }
    SDL_UpdateTexture(readBack_, &box, frame.data(), pitch);
    SDL_SetTextureBlendMode(readBack_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, readBack_, &box, &box);
}

void SdlCanvas::pushClip(const Rect& designRect)
{
    const SDL_FPoint upperLeft = toPixels({designRect.x, designRect.top()});
    const SDL_FPoint lowerRight = toPixels({designRect.right(), designRect.y});
    const SDL_Rect wanted{static_cast<int>(std::lround(upperLeft.x)), static_cast<int>(std::lround(upperLeft.y)),
                          static_cast<int>(std::lround(lowerRight.x - upperLeft.x)),
                          static_cast<int>(std::lround(lowerRight.y - upperLeft.y))};
    clips_.push_back(intersection(wanted, clips_.back()));
    asked_.push_back(intersection(wanted, asked_.back()));
    applyClip();
}

void SdlCanvas::popClip()
{
    if (clips_.size() > 1) {
        clips_.pop_back();
        asked_.pop_back();
    }
    applyClip();
}

void SdlCanvas::applyClip()
{
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

SDL_Texture* SdlCanvas::scratch()
{
    if (scratches_.empty()) {
        scratches_.push_back(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_));
    }
    return scratches_.front();
}

bool SdlCanvas::coversFrame(const SDL_Rect& drawn) const
{
    const SDL_Rect& clip = clips_.back();
    const bool unclipped = clip.x == 0 && clip.y == 0 && clip.w == width_ && clip.h == height_;
    return unclipped && drawn.x <= 0 && drawn.y <= 0 && drawn.x + drawn.w >= width_ && drawn.y + drawn.h >= height_;
}

// A layer is drawn onto the frame itself, so that everything in it takes the fast
// paths above: the frame drawn so far is set aside and the layer starts black, as a
// scene's frame does; at the end the set-aside frame is laid back over the layer at
// the opacity the layer lacks. Both are opaque, so this is the layer laid over the
// frame at `opacity`, to the same rounding. A frame-sized copy is kept from frame to
// frame while layers are in use (a cross-fade lasts a second or so).
void SdlCanvas::pushLayer()
{
    clearIfPending();
    SDL_RenderFlush(renderer_);
    SDL_Surface* under = nullptr;
    if (!spareLayers_.empty()) {
        under = spareLayers_.back();
        spareLayers_.pop_back();
    } else if (base_ != nullptr) {
        // A frame with a layer open is drawn whole: its base can wait.
        under = base_;
        base_ = nullptr;
        baseKept_ = false;
    } else {
        under = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (under == nullptr) {
        return;
    }
    copyPixels(surface_, under, {0, 0, width_, height_});
    layers_.push_back(under);
    layeredLastFrame_ = true;
    clearPending_ = true;
}

void SdlCanvas::popLayer(std::uint8_t opacity)
{
    if (layers_.empty()) {
        return;
    }
    SDL_Surface* under = layers_.back();
    layers_.pop_back();
    spareLayers_.push_back(under);
    clearIfPending();
    SDL_RenderFlush(renderer_);
    const SDL_Color rest{255, 255, 255, static_cast<Uint8>(255 - opacity)};
    blitInBands(under, {0, 0, width_, height_}, surface_, 0, 0, clips_.back(), rest, PixelBlit::Mode::Blend);
}

// Once the layers are over, one of their frames is kept for the base.
void SdlCanvas::releaseSpareLayers()
{
    if (base_ == nullptr && !spareLayers_.empty()) {
        base_ = spareLayers_.back();
        spareLayers_.pop_back();
    }
    for (SDL_Surface* layer : spareLayers_) {
        SDL_FreeSurface(layer);
    }
    spareLayers_.clear();
}

}  // namespace engine::sdl
