#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace engine::sdl {

namespace {

// A triangle corner while cutting: frame pixels, texels, colour.
struct Corner {
    float x, y, u, v, r, g, b, a;
};

using Triangle = std::array<Corner, 3>;

Corner corner(const SDL_Vertex& vertex, int width, int height)
{
    return {vertex.position.x, vertex.position.y, vertex.tex_coord.x * width, vertex.tex_coord.y * height,
            static_cast<float>(vertex.color.r), static_cast<float>(vertex.color.g),
            static_cast<float>(vertex.color.b), static_cast<float>(vertex.color.a)};
}

float along(const Corner& c, bool vertical)
{
    return vertical ? c.x : c.y;
}

// Where the edge p–q crosses the grid line. The two triangles either side of an edge
// must agree on that point to the last bit, or a pixel along it is drawn twice or
// not at all: so it is always worked out from the same end, and lands on the line.
Corner crossing(const Corner& p, const Corner& q, bool vertical, float line)
{
    const bool pFirst = std::tie(p.x, p.y, p.u, p.v) < std::tie(q.x, q.y, q.u, q.v);
    const Corner& from = pFirst ? p : q;
    const Corner& to = pFirst ? q : p;
    const float t = (line - along(from, vertical)) / (along(to, vertical) - along(from, vertical));
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    Corner c{lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.u, to.u), lerp(from.v, to.v),
             lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
    (vertical ? c.x : c.y) = line;
    return c;
}

// The part of a convex polygon on one side of a grid line (`above`: coordinates ≥ it).
std::vector<Corner> clipped(const std::vector<Corner>& polygon, bool vertical, float line, bool above)
{
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& p = polygon[i];
        const Corner& q = polygon[(i + 1) % polygon.size()];
        const float pSide = (along(p, vertical) - line) * (above ? 1.0f : -1.0f);
        const float qSide = (along(q, vertical) - line) * (above ? 1.0f : -1.0f);
        if (pSide >= 0.0f) {
            kept.push_back(p);
        }
        if ((pSide > 0.0f && qSide < 0.0f) || (pSide < 0.0f && qSide > 0.0f)) {
            kept.push_back(crossing(p, q, vertical, line));
        }
    }
    return kept;
}

std::uint8_t channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Texels as an affine function of frame pixels, over one triangle.
class TexelMap {
public:
    explicit TexelMap(const Triangle& t)
    {
        const double ax = t[1].x - t[0].x, ay = t[1].y - t[0].y;
        const double bx = t[2].x - t[0].x, by = t[2].y - t[0].y;
        const double area = ax * by - ay * bx;
        flat_ = std::abs(area) < 1e-6;
        if (flat_) {
            return;
        }
        const auto solve = [&](double f0, double f1, double f2, double (&k)[3]) {
            k[0] = ((f1 - f0) * by - (f2 - f0) * ay) / area;
            k[1] = ((f2 - f0) * ax - (f1 - f0) * bx) / area;
            k[2] = f0 - k[0] * t[0].x - k[1] * t[0].y;
        };
        solve(t[0].u, t[1].u, t[2].u, u_);
        solve(t[0].v, t[1].v, t[2].v, v_);
    }
    bool flat() const { return flat_; }
    // The texel (rounded: SDL keeps whole texels only) at a pixel.
    float u(float x, float y) const { return static_cast<float>(std::round(u_[0] * x + u_[1] * y + u_[2])); }
    float v(float x, float y) const { return static_cast<float>(std::round(v_[0] * x + v_[1] * y + v_[2])); }

private:
    bool flat_ = false;
    double u_[3]{};
    double v_[3]{};
};

// One triangle as SDL will draw it. SDL drops the fractions of positions and texel
// coordinates; the corners are placed on the whole pixel SDL will use and given the
// texel that pixel maps to, the largest texel coordinates of each axis one further
// out, uv within the uploaded texture.
void emit(std::vector<SDL_Vertex>& out, const Triangle& corners, const TexelMap& map, int width, int height)
{
    float x[3], y[3], u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = std::floor(corners[i].x);
        y[i] = std::floor(corners[i].y);
        u[i] = map.u(x[i], y[i]);
        v[i] = map.v(x[i], y[i]);
    }
    const auto [minU, maxU] = std::minmax({u[0], u[1], u[2]});
    const auto [minV, maxV] = std::minmax({v[0], v[1], v[2]});
    // A quarter texel in, so SDL's truncation lands on the texel meant.
    const float spanU = static_cast<float>(width + SoftwareTriangles::Margin);
    const float spanV = static_cast<float>(height + SoftwareTriangles::Margin);
    for (int i = 0; i < 3; ++i) {
        const float pushedU = u[i] + (u[i] == maxU && maxU > minU ? 1.0f : 0.0f);
        const float pushedV = v[i] + (v[i] == maxV && maxV > minV ? 1.0f : 0.0f);
        const Corner& c = corners[i];
        out.push_back({{x[i], y[i]}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)},
                       {std::clamp((pushedU + 0.25f) / spanU, 0.0f, 1.0f), std::clamp((pushedV + 0.25f) / spanV, 0.0f, 1.0f)}});
    }
}

void emitFan(std::vector<SDL_Vertex>& out, const std::vector<Corner>& polygon, const TexelMap& map, int width,
             int height)
{
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        emit(out, {polygon[0], polygon[i], polygon[i + 1]}, map, width, height);
    }
}

int firstCell(float from)
{
    return static_cast<int>(std::floor(from / SoftwareTriangles::Cell));
}

int lastCell(float to, int first)
{
    return std::max(first, static_cast<int>(std::ceil(to / SoftwareTriangles::Cell)) - 1);
}

// The triangle cut into the grid cells it covers.
void emitCut(std::vector<SDL_Vertex>& out, const Triangle& corners, const TexelMap& map, int width, int height)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    const std::vector<Corner> triangle(corners.begin(), corners.end());
    const int firstColumn = firstCell(left);
    const int lastColumn = lastCell(right, firstColumn);
    const int firstRow = firstCell(top);
    const int lastRow = lastCell(bottom, firstRow);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const float x0 = static_cast<float>(column * SoftwareTriangles::Cell);
        const std::vector<Corner> strip = clipped(clipped(triangle, true, x0, true), true,
                                                  x0 + SoftwareTriangles::Cell, false);
        for (int row = firstRow; row <= lastRow && strip.size() >= 3; ++row) {
            const float y0 = static_cast<float>(row * SoftwareTriangles::Cell);
            emitFan(out, clipped(clipped(strip, false, y0, true), false, y0 + SoftwareTriangles::Cell, false), map,
                    width, height);
        }
    }
}

bool spansMoreThanACell(const Triangle& corners)
{
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    return right - left > SoftwareTriangles::Cell || bottom - top > SoftwareTriangles::Cell;
}

}  // namespace

std::vector<SDL_Vertex> SoftwareTriangles::prepare(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                                   int width, int height)
{
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.push_back({corner(vertices[indices[i]], width, height), corner(vertices[indices[i + 1]], width, height),
                             corner(vertices[indices[i + 2]], width, height)});
    }
    // Cut all of them or none: neighbours cut differently would not meet exactly.
    const bool cut = std::any_of(triangles.begin(), triangles.end(), spansMoreThanACell);
    std::vector<SDL_Vertex> out;
    out.reserve(indices.size());
    for (const Triangle& triangle : triangles) {
        const TexelMap map(triangle);
        if (map.flat()) {
            continue;
        }
        if (cut) {
            emitCut(out, triangle, map, width, height);
        } else {
            emit(out, triangle, map, width, height);
        }
    }
    return out;
}

}  // namespace engine::sdl
