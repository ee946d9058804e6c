#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/BlendFunc.h"
#include "platform/base/Canvas.h"
#include "platform/base/Rect.h"
#include "platform/base/Rgba.h"
#include "platform/base/Transform.h"
#include "platform/base/Vertex.h"

namespace engine {

// One frame as a list: the scene tree is visited onto it instead of a real canvas,
// so the director can tell what changed since the frame before (FrameDamage) by
// comparing what was asked for, whatever node or action asked, and then lay just
// that part of the list onto the real canvas. Each drawing keeps the design-space
// box it can touch and the clip it was drawn under; pictures are told apart by their
// texture's serial, never by an address a freed texture may pass on.
class DrawList : public Canvas {
public:
    struct Command {
        enum class Kind : std::uint8_t { Triangles, Dot, PushClip, PopClip, PushLayer, PopLayer };
        Kind kind = Kind::Triangles;
        BlendFunc blend;
        const Texture* texture = nullptr;  // valid while the frame is drawn
        std::uint64_t textureSerial = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Transform world;  // a dot's
        Vec2 centre;
        float radius = 0.0f;
        Rgba color;
        std::uint8_t opacity = 0;  // a layer's
        Rect clip;                 // a pushed clip; for drawings, the clip in force
        Rect bounds;               // what a drawing can touch, inside its clip
        std::uint64_t hash = 0;    // of everything that decides its pixels
    };

    void clear();
    const std::vector<Command>& commands() const { return commands_; }
    bool hasLayers() const { return layers_; }
    // Whether two drawings, this list's `mine` and `other`'s `theirs`, put down the
    // same pixels.
    bool same(std::size_t mine, const DrawList& other, std::size_t theirs) const;
    // How many of the first commands are the same as `other`'s first ones.
    std::size_t sameStart(const DrawList& other) const;
    // The most of the first `count` commands after which no clip or layer is open:
    // a start that leaves a frame of its own.
    std::size_t closedStart(std::size_t count) const;

    // Lays the commands from `first` up to (not including) `end` onto `target`.
    void replay(Canvas& target, std::size_t first, std::size_t end) const;
    // Lays onto `target` the drawings from `first` on that reach `area` (design
    // units), with every clip and layer, so that what lands inside `area` is what the
    // whole list lays there (over what the first `first` commands laid).
    void replay(Canvas& target, const Rect& area, std::size_t first) const;

    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const BlendFunc& blend) override;
    void drawDot(const Transform& world, const Vec2& centre, float radius, const Rgba& color,
                 const BlendFunc& blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void pushLayer() override;
    void popLayer(std::uint8_t opacity) override;

private:
    void replayOne(Canvas& target, const Command& command) const;
    const Rect& currentClip() const;

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;
    bool layers_ = false;
};

}  // namespace engine
