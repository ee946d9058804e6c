// Big pictures drawn one to one must show every pixel of the file where it belongs,
// whichever way the canvas draws them: turned and mirrored sprites go through the
// software triangle path, upright ones are copied.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "EngineFixture.h"
#include "platform/host/AssetResolver.h"

using namespace engine;

namespace {

// The file's pixels laid over the black frame, as the canvas should show them.
class SourcePicture {
public:
    explicit SourcePicture(const std::string& file)
    {
        SDL_Surface* loaded = IMG_Load(AssetResolver::asset(file).c_str());
        if (loaded != nullptr) {
            pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~SourcePicture() { SDL_FreeSurface(pixels_); }
    SourcePicture(const SourcePicture&) = delete;
    SourcePicture& operator=(const SourcePicture&) = delete;

    bool loaded() const { return pixels_ != nullptr; }
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    Rgba overBlack(int x, int y) const
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch);
        const Uint32 p = row[x];
        const auto scaled = [alpha = p >> 24](Uint32 c) { return static_cast<std::uint8_t>((c & 0xFF) * alpha / 255); };
        return {scaled(p >> 16), scaled(p >> 8), scaled(p), 255};
    }

private:
    SDL_Surface* pixels_ = nullptr;
};

struct Placement {
    const char* name;
    float rotation;
    float scaleX;
    // The file pixel that lands on picture pixel (x, y) counted from the upper-left corner.
    std::function<void(int& x, int& y, int width, int height)> sourceOf;
};

struct LargeCase {
    const char* file;
    Placement placement;
};

void PrintTo(const LargeCase& c, std::ostream* out) { *out << c.file << " " << c.placement.name; }

const Placement upright{"upright", 0.0f, 1.0f, [](int&, int&, int, int) {}};
const Placement halfTurn{"turned half round", 180.0f, 1.0f, [](int& x, int& y, int w, int h) {
                             x = w - 1 - x;
                             y = h - 1 - y;
                         }};
const Placement mirrored{"mirrored", 0.0f, -1.0f, [](int& x, int&, int w, int) { x = w - 1 - x; }};

class LargeSpriteTest : public EngineFixture, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(LargeSpriteTest, EveryPixelOfThePictureLandsWhereItBelongs)
{
    const LargeCase& c = GetParam();
    const SourcePicture source(c.file);
    ASSERT_TRUE(source.loaded()) << c.file;
    Sprite* sprite = Sprite::create(c.file);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(540, 960);
    sprite->setRotation(c.placement.rotation);
    sprite->setScaleX(c.placement.scaleX);
    scene->addChild(sprite);
    const Image frame = runner.capture();

    const int left = 540 - source.width() / 2;
    const int top = 960 - source.height() / 2;
    int wrong = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            int sx = x, sy = y;
            c.placement.sourceOf(sx, sy, source.width(), source.height());
            const Rgba want = source.overBlack(sx, sy);
            const Rgba seen = frame.pixel(left + x, top + y);
            const bool close = std::abs(seen.r - want.r) <= 3 && std::abs(seen.g - want.g) <= 3 &&
                               std::abs(seen.b - want.b) <= 3;
            if (!close && ++wrong <= 5) {
                ADD_FAILURE() << "picture pixel " << x << "," << y << " shows " << int(seen.r) << " " << int(seen.g)
                              << " " << int(seen.b) << ", the file has " << int(want.r) << " " << int(want.g) << " "
                              << int(want.b);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // Nothing spills out of the picture's rectangle.
    for (const auto& [x, y] : {std::pair{left - 1, top + 500}, {left + source.width(), top + 500}, {left + 400, top - 1},
                               {left + 400, top + source.height()}}) {
        EXPECT_EQ(frame.pixel(x, y), (Rgba{0, 0, 0, 255})) << x << "," << y;
    }
}

// A big half-transparent square turned by an odd angle is cut into many triangles:
// inside it every pixel is blended exactly once, with no seam or gap where they meet.
class TurnedSquareTest : public EngineFixture {};

TEST_F(TurnedSquareTest, HalfTransparentSquareIsEvenAcrossItsCuts)
{
    Sprite* square = Sprite::create(solidTexture(1000, 1000, {255, 255, 255, 128}), {0, 0, 1000, 1000});
    square->setPosition(540, 960);
    square->setRotation(33.0f);
    scene->addChild(square);
    const Image frame = runner.capture();
    const float turn = 33.0f * 3.14159265f / 180.0f;
    int uneven = 0, inside = 0;
    for (int y = 0; y < frame.height(); y += 3) {
        for (int x = 0; x < frame.width(); ++x) {
            // The pixel centre in the square's own frame, y up.
            const float dx = x + 0.5f - 540.0f, dy = 960.0f - (y + 0.5f);
            const float u = dx * std::cos(turn) - dy * std::sin(turn);
            const float v = dx * std::sin(turn) + dy * std::cos(turn);
            if (std::abs(u) < 497.0f && std::abs(v) < 497.0f) {
                ++inside;
                const Rgba seen = frame.pixel(x, y);
                uneven += std::abs(seen.r - 128) > 2 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(inside, 200000);
    EXPECT_EQ(uneven, 0);
}

INSTANTIATE_TEST_SUITE_P(FieldAndHelpPage, LargeSpriteTest,
                         ::testing::Values(LargeCase{"field.webp", upright}, LargeCase{"field.webp", halfTurn},
                                           LargeCase{"field.webp", mirrored},
                                           LargeCase{"help_summary_1.webp", upright},
                                           LargeCase{"help_summary_1.webp", halfTurn},
                                           LargeCase{"help_summary_1.webp", mirrored}));

}  // namespace
