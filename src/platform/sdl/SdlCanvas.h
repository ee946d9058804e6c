#pragma once

#include <vector>

#include <SDL.h>

#include "platform/base/Canvas.h"
#include "platform/base/Size.h"
#include "platform/sdl/PixelBlit.h"

namespace engine::sdl {

// The Canvas over one SDL software renderer drawing a frame (design coordinates
// scaled to its pixels). Triangles go to SDL_RenderGeometry, except the most common
// shapes by far, upright rectangles: PixelBlit blends a picture straight into the
// frame, a scaled one from the picture stretched as SDL_RenderCopy would stretch it
// (a kept stretch, or the piece that shows stretched as drawn: see StretchCache),
// and RectFill lays a plain colour or a top-to-bottom gradient (colour and gradient
// layers, veils). A large copy, blend or fill is laid in bands of rows on the band
// threads (BandWorkers), the same pixels sooner. Every view uses this canvas, so a headless frame of a window's
// size is what that window shows. A layer is drawn on
// the frame itself, the frame under it set aside and laid back over it at the end.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, SDL_Surface* surface, unsigned generation);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Starts a frame cleared to black, drawing limited to `viewport` (pixels, y down).
    void begin(const SDL_Rect& viewport, const Size& designSize);
    // Starts a frame on the last one, kept as it is until onlyInside() names where
    // it is drawn again.
    void beginOnLast(const SDL_Rect& viewport, const Size& designSize);
    void finish();
    // The pixels drawn again this frame, or null when it was drawn whole.
    const std::vector<SDL_Rect>* redrawn() const { return onLast_ ? &redrawn_ : nullptr; }

    bool onlyInside(const Rect& designArea, bool onBase) override;
    bool keepBase() override;
    bool startOnBase() override;

    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const BlendFunc& blend) override;
    void drawDot(const Transform& world, const Vec2& centre, float radius, const Rgba& color,
                 const BlendFunc& blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void pushLayer() override;
    void popLayer(std::uint8_t opacity) override;

private:
    SDL_FPoint toPixels(const Vec2& design) const;
    void start(const SDL_Rect& viewport, const Size& designSize);
    SDL_Texture* upload(const Texture* texture) const;
    void applyClip();
    void clearIfPending();
    bool coversFrame(const SDL_Rect& drawn) const;
    bool stretchesWhole(const SDL_Rect& drawn) const;
    SDL_Texture* scratch();
    void releaseSpareLayers();
    void render(const Texture* picture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices,
                SDL_BlendMode mode);
    bool copyAsRectangle(const Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         std::span<const int> indices, SDL_BlendMode mode);
    bool fillRectangle(const std::vector<SDL_Vertex>& vertices, const SDL_FRect& target, SDL_BlendMode mode);
    bool blitDirectly(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, const SDL_Color& tint,
                      SDL_BlendMode mode);
    void lay(SDL_Surface* pixels, const SDL_Rect& from, const SDL_Rect& drawn, const SDL_Color& tint,
             PixelBlit::Mode blit);
    void layStretching(SDL_Surface* picture, const SDL_Rect& source, const SDL_Rect& drawn, const SDL_Color& tint,
                       PixelBlit::Mode blit);
    void drawInverted(const Texture* picture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // what the renderer draws on when no layer is open
    unsigned generation_;
    int width_;
    int height_;
    SDL_Rect viewport_{};
    float scale_ = 1.0f;
    float designHeight_ = 0.0f;
    bool clearPending_ = false;
    std::vector<SDL_Rect> clips_;
    // The clips the nodes asked for, without the area drawn again: whether SDL or our
    // blitter stretches a picture must not depend on where the frame changed.
    std::vector<SDL_Rect> asked_;
    bool onLast_ = false;
    std::vector<SDL_Rect> redrawn_;
    // The frames under the open layers, innermost last, and spare ones kept while
    // layers are in use from frame to frame (a cross-fade).
    std::vector<SDL_Surface*> layers_;
    std::vector<SDL_Surface*> spareLayers_;
    bool layeredLastFrame_ = false;
    std::vector<SDL_Texture*> scratches_;  // frame-sized targets, reused
    SDL_Texture* readBack_ = nullptr;      // streaming texture for the inverting blend
    // The frame as its unchanging first drawings leave it, when kept; its surface is
    // the spare one the layers leave, and a layer takes it back while open.
    SDL_Surface* base_ = nullptr;
    bool baseKept_ = false;
};

}  // namespace engine::sdl
