/*
 * Records canvas calls as a flat list of commands that can be compared with another list and
 * replayed onto a canvas. Each drawing keeps its effective clip, its bounds and a hash, while
 * vertices and indices go into shared arrays that commands address by offset. sameStart counts the
 * commands two lists share from the beginning, and closedStart cuts such a count back to where
 * pushes and pops balance. Replay sends a range of commands, or only the drawings that meet an
 * area. Textures are held as bare pointers, so they must outlive the replay.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/draw/Texture.h"

namespace engine {

namespace {

// Where nothing clips: far beyond any frame.
constexpr Rect Unclipped{-1.0e9f, -1.0e9f, 2.0e9f, 2.0e9f};

// Running 64-bit hash over raw bytes. Values passed to add must have no padding, since stray bytes
// would make equal drawings hash differently.
class Hasher {
public:
    template <class T> void add(const T& value) { addBytes(&value, sizeof(T)); }
    // Eight bytes at a time, each word mixed in with a multiply and a fold of the high
    // half down (a multiply alone carries a word's bits only upwards); the rest one
    // by one. Hashes only tell drawings apart quickly: equal ones are compared whole.
    void addBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            // Copied rather than read through a cast pointer, because the bytes need not be
            // aligned for a 64-bit read.
            std::memcpy(&word, bytes + i, sizeof word);
            hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
            hash_ ^= hash_ >> 32;
        }
        // Takes what is left under eight bytes: a lone 20-byte vertex is two words and four single
        // bytes, and an Rgba goes through here entirely.
        for (; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

bool sameTransform(const Transform& a, const Transform& b)
{
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameVertex(const Vertex& a, const Vertex& b)
{
    // Exact comparison without tolerance, so even the smallest movement makes the drawing a
    // different one.
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color == b.color && a.uv.x == b.uv.x &&
           a.uv.y == b.uv.y;
}

// The box of a picture's quad (Canvas::drawQuad's corners) around the part of it
// that shows. Under a normal or additive blend a wholly transparent pixel leaves the
// frame as it is, so a marker's glow or chevron, mostly clear margin, changes only
// where its picture has pixels when it fades or moves. Nothing for other shapes and
// blends: their whole box counts.
std::optional<Rect> visibleBox(const Texture& texture, std::span<const Vertex> v, std::span<const int> indices,
                               const BlendFunc& blend)
{
    // The index order Canvas::drawQuad sends; other shapes fall back to the box of all their
    // vertices.
    static constexpr std::array<int, 6> quad{0, 1, 2, 0, 2, 3};
    if ((blend != BlendFunc::Normal && blend != BlendFunc::Additive) || v.size() != 4 ||
        !std::equal(indices.begin(), indices.end(), quad.begin(), quad.end())) {
        return std::nullopt;
    }
    // Corner 0 at the picture's (u0, v0), corner 1 along its rows, corner 3 along its
    // columns, corner 2 across: a parallelogram, each point the same mix of the sides.
    const float du = v[1].uv.x - v[0].uv.x;
    const float dv = v[3].uv.y - v[0].uv.y;
    const Vec2 across = v[1].position - v[0].position;
    const Vec2 down = v[3].position - v[0].position;
    const Vec2 fourth = v[0].position + across + down;
    // Zero du or dv is refused because at divides by them. The other tests make sure the uv axes
    // follow the sides, with 0.01 of slack for rounding in the transformed corners.
    if (du == 0.0f || dv == 0.0f || v[1].uv.y != v[0].uv.y || v[3].uv.x != v[0].uv.x || v[2].uv.x != v[1].uv.x ||
        v[2].uv.y != v[3].uv.y || std::abs(fourth.x - v[2].position.x) > 0.01f ||
        std::abs(fourth.y - v[2].position.y) > 0.01f) {
        return std::nullopt;
    }
    const Size size = texture.size();
    // The minimum and the absolute sizes cope with uv running backwards. dv is negative for an
    // ordinary drawQuad, whose corner 0 carries the lower edge of the image.
    const float u0 = std::min(v[0].uv.x, v[1].uv.x) * size.width;
    const float v0 = std::min(v[0].uv.y, v[3].uv.y) * size.height;
    const Rect texels{u0, v0, std::abs(du) * size.width, std::abs(dv) * size.height};
    const Rect shown = texture.visibleBounds(texels);
    // An empty rectangle means that nothing shows, unlike nullopt, which tells the caller to use
    // the full box.
    if (shown.empty()) {
        return Rect{};
    }
    if (shown.x <= texels.x && shown.y <= texels.y && shown.right() >= texels.right() && shown.top() >= texels.top()) {
        return std::nullopt;  // all of it shows: the quad's own box
    }
    // A texel more each way: a scaled picture mixes each pixel with its neighbours'.
    const Rect reach = shown.expanded(1.0f).intersection(texels);
    // Maps a texel back to its place on the quad. With u from 0.25 to 0.75 on a texture 200 wide,
    // x = 100 is u = 0.5 and so lies halfway across.
    const auto at = [&](float x, float y) {
        const float alongRows = (x / size.width - v[0].uv.x) / du;
        const float alongColumns = (y / size.height - v[0].uv.y) / dv;
        return v[0].position + across * alongRows + down * alongColumns;
    };
    // All four corners are needed, since under rotation any of them can be the outermost.
    const Vec2 corners[4] = {at(reach.x, reach.y), at(reach.right(), reach.y), at(reach.x, reach.top()),
                             at(reach.right(), reach.top())};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Rect{left, bottom, right - left, top - bottom};
}

}  // namespace

void DrawList::clear()
{
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    layers_ = false;
}

// The returned reference can point into clips_, so it must not be kept across a push or pop.
const Rect& DrawList::currentClip() const
{
    return clips_.empty() ? Unclipped : clips_.back();
}

void DrawList::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             const BlendFunc& blend)
{
    // The bounds below start from vertices[0], so an empty call has to leave first; it records
    // nothing.
    if (vertices.empty()) {
        return;
    }
    Command command;
    command.kind = Command::Kind::Triangles;
    command.blend = blend;
    command.texture = texture;
    // same compares this serial and not the pointer, as a freed texture's address can be reused by
    // another.
    command.textureSerial = texture != nullptr ? texture->serial() : 0;
    // Offsets rather than pointers, because the shared arrays may move when they grow.
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    command.clip = currentClip();
    float left = vertices[0].position.x, right = left, bottom = vertices[0].position.y, top = bottom;
    Hasher hash;
    hash.add(command.textureSerial);
    hash.add(blend);
    hash.add(command.clip);
    for (const Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
    }
    // Vertices are hashed as their bytes, which are their fields only.
    static_assert(sizeof(Vertex) == sizeof(Vec2) + sizeof(Rgba) + sizeof(Vec2));
    hash.addBytes(vertices.data(), vertices.size_bytes());
    hash.addBytes(indices.data(), indices.size_bytes());
    command.hash = hash.value();
    const std::optional<Rect> visible = texture != nullptr ? visibleBox(*texture, vertices, indices, blend) : std::nullopt;
    const Rect box = visible ? *visible : Rect{left, bottom, right - left, top - bottom};
    // An empty box must skip the margin: expanding Rect{} by 0.5 would give a 1 by 1 box around
    // the origin, and an invisible drawing would count as touching that spot.
    command.bounds = box.empty() ? Rect{} : box.expanded(0.5f).intersection(command.clip);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are stored unchanged, counting from the command's own first vertex; replayOne hands
    // over the matching vertex subspan to fit.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(command);
}

void DrawList::drawDot(const Transform& world, const Vec2& centre, float radius, const Rgba& color,
                       const BlendFunc& blend)
{
    Command command;
    command.kind = Command::Kind::Dot;
    command.blend = blend;
    command.world = world;
    command.centre = centre;
    command.radius = radius;
    command.color = color;
    command.clip = currentClip();
    const Vec2 at = world.apply(centre);
    // Half the width of the transformed square around the dot. It can be too wide but not too
    // narrow: radius 10 turned by 45 degrees gives about 14.1, where the circle reaches 10.
    const float across = radius * (std::abs(world.a) + std::abs(world.c));
    const float up = radius * (std::abs(world.b) + std::abs(world.d));
    command.bounds = Rect{at.x - across, at.y - up, 2.0f * across, 2.0f * up}.expanded(1.0f).intersection(command.clip);
    Hasher hash;
    hash.add(blend);
    hash.add(world);
    hash.add(centre);
    hash.add(radius);
    hash.add(color);
    hash.add(command.clip);
    command.hash = hash.value();
    commands_.push_back(command);
}

void DrawList::pushClip(const Rect& designRect)
{
    Command command;
    command.kind = Command::Kind::PushClip;
    // Keeps the rectangle as given, because the canvas replayed to intersects nested clips itself.
    // clips_ holds the intersection, which drawings use for their bounds and hash.
    command.clip = designRect;
    commands_.push_back(command);
    clips_.push_back(designRect.intersection(currentClip()));
}

void DrawList::popClip()
{
    Command command;
    command.kind = Command::Kind::PopClip;
    commands_.push_back(command);
    // A pop without a matching push is still recorded, but leaves the empty stack alone.
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

void DrawList::pushLayer()
{
    Command command;
    command.kind = Command::Kind::PushLayer;
    commands_.push_back(command);
    // Stays set after popLayer, until clear.
    layers_ = true;
}

void DrawList::popLayer(std::uint8_t opacity)
{
    Command command;
    command.kind = Command::Kind::PopLayer;
    command.opacity = opacity;
    commands_.push_back(command);
}

bool DrawList::same(std::size_t mine, const DrawList& other, std::size_t theirs) const
{
    const Command& a = commands_[mine];
    const Command& b = other.commands_[theirs];
    // Cheap tests first: differing hashes settle the matter, while equal ones still need the full
    // comparison below. Only drawings are given a computed hash.
    if (a.kind != b.kind || a.hash != b.hash || !(a.blend == b.blend) || !(a.clip == b.clip)) {
        return false;
    }
    switch (a.kind) {
    case Command::Kind::Triangles:
        // The counts must be compared before std::equal, which reads as many elements from the
        // other list as this one has.
        return a.textureSerial == b.textureSerial && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
               std::equal(vertices_.begin() + a.firstVertex, vertices_.begin() + a.firstVertex + a.vertexCount,
                          other.vertices_.begin() + b.firstVertex, sameVertex) &&
               std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                          other.indices_.begin() + b.firstIndex);
    case Command::Kind::Dot:
        return sameTransform(a.world, b.world) && a.centre.x == b.centre.x && a.centre.y == b.centre.y &&
               a.radius == b.radius && a.color == b.color;
    case Command::Kind::PopLayer: return a.opacity == b.opacity;
    // PushClip was settled by the clip test above; PopClip and PushLayer carry nothing more to
    // compare.
    default: return true;
    }
}

std::size_t DrawList::sameStart(const DrawList& other) const
{
    std::size_t count = 0;
    // Stops at the first difference, so a command inserted early ends the shared start there even
    // if everything after it matches.
    while (count < commands_.size() && count < other.commands_.size() && same(count, other, count)) {
        ++count;
    }
    return count;
}

// Finds the longest start of at most count commands that leaves no clip or layer open. For dot,
// push, dot, pop, dot, a count of 3 gives 1 and a count of 4 gives 4.
std::size_t DrawList::closedStart(std::size_t count) const
{
    std::size_t closed = 0;
    int open = 0;
    for (std::size_t i = 0; i < count && i < commands_.size(); ++i) {
        switch (commands_[i].kind) {
        case Command::Kind::PushClip:
        case Command::Kind::PushLayer: ++open; break;
        case Command::Kind::PopClip:
        case Command::Kind::PopLayer: --open; break;
        default: break;
        }
        if (open == 0) {
            closed = i + 1;
        }
    }
    return closed;
}

void DrawList::replay(Canvas& target, std::size_t first, std::size_t end) const
{
    // An end past the list is cut to its size. The range should have balanced pushes and pops, or
    // the target is left with a clip or layer open.
    for (std::size_t i = first; i < end && i < commands_.size(); ++i) {
        replayOne(target, commands_[i]);
    }
}

void DrawList::replay(Canvas& target, const Rect& area, std::size_t first) const
{
    for (std::size_t i = first; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        const bool drawing = command.kind == Command::Kind::Triangles || command.kind == Command::Kind::Dot;
        // Pushes and pops are sent whatever the area, so the target's clips and layers stay
        // balanced. Drawings with empty bounds are skipped, as an empty rectangle intersects
        // nothing.
        if (!drawing || command.bounds.intersects(area)) {
            replayOne(target, command);
        }
    }
}

void DrawList::replayOne(Canvas& target, const Command& command) const
{
    switch (command.kind) {
    case Command::Kind::Triangles:
        // The command's own clip is not passed on: the target already has it from the replayed
        // PushClip commands, so a replay starting inside a clip would draw unclipped.
        target.drawTriangles(command.texture, std::span(vertices_).subspan(command.firstVertex, command.vertexCount),
                             std::span(indices_).subspan(command.firstIndex, command.indexCount), command.blend);
        break;
    case Command::Kind::Dot:
        target.drawDot(command.world, command.centre, command.radius, command.color, command.blend);
        break;
    case Command::Kind::PushClip: target.pushClip(command.clip); break;
    case Command::Kind::PopClip: target.popClip(); break;
    case Command::Kind::PushLayer: target.pushLayer(); break;
    case Command::Kind::PopLayer: target.popLayer(command.opacity); break;
    }
}

}  // namespace engine
