#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/RectFill.h"

using engine::sdl::RectFill;

namespace {

// A frame whose pixels run through every channel value, so every value meets every alpha.
struct Frame {
    static constexpr int Width = 256;
    static constexpr int Height = 3;

    Frame() : surface(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888))
    {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Uint32 v = static_cast<Uint32>(x);
                pixel(x, y) = 0xFF000000u | (v << 16) | (((v * 7 + 3 * y) & 0xFF) << 8) | (255 - v);
            }
        }
    }
    ~Frame() { SDL_FreeSurface(surface); }
    Uint32& pixel(int x, int y) { return static_cast<Uint32*>(surface->pixels)[y * Width + x]; }

    SDL_Surface* surface;
};

int channel(Uint32 p, int shift)
{
    return static_cast<int>((p >> shift) & 0xFF);
}

// A plain colour is laid exactly as SDL's own rectangle fill lays it, in every mode,
// over every channel value, with and without a clip.
TEST(RectFillTest, PlainColourMatchesSdlsRectangleFillPixelForPixel)
{
    struct Case {
        SDL_Color color;
        SDL_BlendMode sdlMode;
        RectFill::Mode mode;
        SDL_Rect rect;
        SDL_Rect clip;
    };
    const SDL_Rect all{0, 0, Frame::Width, Frame::Height};
    const Case cases[] = {
        {{0, 0, 0, 170}, SDL_BLENDMODE_BLEND, RectFill::Mode::Blend, all, all},
        {{255, 255, 255, 220}, SDL_BLENDMODE_BLEND, RectFill::Mode::Blend, {3, 0, 200, 2}, all},
        {{90, 200, 17, 1}, SDL_BLENDMODE_BLEND, RectFill::Mode::Blend, all, {5, 1, 77, 2}},
        {{12, 34, 56, 255}, SDL_BLENDMODE_BLEND, RectFill::Mode::Blend, all, all},
        {{200, 100, 50, 128}, SDL_BLENDMODE_ADD, RectFill::Mode::Add, {-4, -1, 300, 9}, all},
        {{255, 255, 255, 48}, SDL_BLENDMODE_ADD, RectFill::Mode::Add, {3, 0, 201, 3}, {0, 0, 203, 2}},
        {{200, 100, 50, 128}, SDL_BLENDMODE_NONE, RectFill::Mode::Copy, {10, 1, 19, 1}, all},
    };
    for (const Case& c : cases) {
        Frame ours;
        Frame theirs;
        RectFill::plain(ours.surface, c.rect, c.clip, c.color, c.mode);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.surface);
        ASSERT_NE(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, &c.clip);
        SDL_SetRenderDrawBlendMode(renderer, c.sdlMode);
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRect(renderer, &c.rect);
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
        for (int y = 0; y < Frame::Height; ++y) {
            for (int x = 0; x < Frame::Width; ++x) {
                ASSERT_EQ(ours.pixel(x, y) & 0x00FFFFFFu, theirs.pixel(x, y) & 0x00FFFFFFu)
                    << "alpha " << int(c.color.a) << " at " << x << "," << y;
                ASSERT_EQ(ours.pixel(x, y) >> 24, 0xFFu);
            }
        }
    }
}

// A gradient's first and last rows are its two colours (a row's colour is taken at
// its pixels' centres), every row between lies between them, and a half-transparent
// gradient mixes each row with the frame as a plain colour of that row would.
TEST(RectFillTest, GradientRunsFromTopColourToBottomColourRowByRow)
{
    constexpr int Rows = 64;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 5, Rows, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect rect{0, 0, 5, Rows};
    const SDL_Color top{250, 140, 30, 255};
    const SDL_Color bottom{10, 60, 230, 255};
    RectFill::gradient(frame, rect, rect, top, bottom, 0.0f, static_cast<float>(Rows), RectFill::Mode::Blend);
    const auto at = [frame](int x, int y) { return static_cast<const Uint32*>(frame->pixels)[y * 5 + x]; };
    EXPECT_NEAR(channel(at(0, 0), 16), top.r, 2);
    EXPECT_NEAR(channel(at(4, Rows - 1), 0), bottom.b, 2);
    for (int y = 1; y < Rows; ++y) {
        EXPECT_LE(channel(at(2, y), 16), channel(at(2, y - 1), 16)) << y;
        EXPECT_GE(channel(at(2, y), 0), channel(at(2, y - 1), 0)) << y;
        EXPECT_EQ(at(0, y), at(4, y)) << y;
    }

    SDL_FillRect(frame, nullptr, 0xFF204060u);
    const SDL_Color same{200, 100, 50, 128};
    RectFill::gradient(frame, rect, rect, same, same, 0.0f, static_cast<float>(Rows), RectFill::Mode::Blend);
    Frame plain;
    SDL_FillRect(plain.surface, nullptr, 0xFF204060u);
    RectFill::plain(plain.surface, {0, 0, 1, 1}, {0, 0, 1, 1}, same, RectFill::Mode::Blend);
    EXPECT_EQ(at(3, Rows / 2), plain.pixel(0, 0));
    SDL_FreeSurface(frame);
}

}  // namespace
