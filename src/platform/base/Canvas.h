#pragma once

#include <cstdint>
#include <span>

#include "platform/base/BlendFunc.h"
#include "platform/base/Rect.h"
#include "platform/base/Rgba.h"
#include "platform/base/Transform.h"
#include "platform/base/Vertex.h"

namespace engine {

class Texture;

// What nodes draw on: tinted, textured triangles in design coordinates. Every
// drawable turns itself into triangles, so rotation, scale, anchors and colour all
// take the same path. Implemented by the SDL backend.
class Canvas {
public:
    virtual ~Canvas() = default;

    // A null texture draws plain colour.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, const BlendFunc& blend) = 0;
    // Limits drawing to a rectangle in design coordinates (nested clips intersect).
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    // Everything drawn until popLayer lands on a layer of its own, which is then laid
    // over the frame at `opacity` (cross-fades). A layer holds a whole scene: it starts
    // black, not transparent.
    virtual void pushLayer() = 0;
    virtual void popLayer(std::uint8_t opacity) = 0;
    // A canvas drawing on its last frame (SdlCanvas::beginOnLast) draws from here on
    // only inside `designArea`, which starts black, or with `onBase` as its kept base
    // has it; returns whether it started from the base. Any other draws everywhere.
    virtual bool onlyInside(const Rect& designArea, bool onBase);
    // A canvas drawing a whole frame keeps the frame as drawn so far as its base, for
    // the frames after it to start from; returns whether it kept it (any other canvas
    // keeps none).
    virtual bool keepBase();
    // A canvas starting a whole frame starts it as its kept base; returns whether it
    // had one to start from.
    virtual bool startOnBase();

    // A round dot of plain colour at `centre` (content coordinates) with `radius`,
    // transformed by `world`. Here a fan of triangles; a backend may fill it itself.
    virtual void drawDot(const Transform& world, const Vec2& centre, float radius, const Rgba& color,
                         const BlendFunc& blend);

    // The rectangle `local` of a node (content coordinates), textured with `uv`
    // (fractions of the texture), transformed by `world`.
    void drawQuad(const Texture* texture, const Transform& world, const Rect& local, const Rect& uv,
                  const Rgba& tint, const BlendFunc& blend);
};

}  // namespace engine
