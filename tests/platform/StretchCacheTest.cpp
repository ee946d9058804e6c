#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/sdl/StretchCache.h"

using engine::sdl::StretchCache;

namespace {

// A picture whose every pixel differs from its neighbours, so a stretch of the wrong
// rectangle or to the wrong size never passes for the right one.
SDL_Surface* patterned(int width, int height)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = 0x80000000u | static_cast<Uint32>(x * 7) << 16 | static_cast<Uint32>(y * 5) << 8 |
                     static_cast<Uint32>((x * y) & 0xFF);
        }
    }
    return picture;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h) {
        return false;
    }
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// A picture drawn at one size frame after frame asks for it again and again: by
// the second time it is kept, whatever it was asked for before.
SDL_Surface* keptStretch(StretchCache& cache, SDL_Surface* picture, const SDL_Rect& source, int width, int height)
{
    cache.get(picture, source, width, height);
    return cache.get(picture, source, width, height);
}

TEST(StretchCacheTest, EachRequestGetsTheStretchOfItsOwnRectangleAndSize)
{
    SDL_Surface* picture = patterned(64, 48);
    struct Request {
        SDL_Rect source;
        int width, height;
    };
    // Sizes and rectangles come back in another order, as when two trails shrink
    // one after the other; the last ones are too big to keep beside the others.
    const Request requests[] = {
        {{0, 0, 32, 48}, 40, 60},  {{32, 0, 32, 48}, 40, 60}, {{0, 0, 32, 48}, 36, 54},
        {{0, 0, 32, 48}, 40, 60},  {{32, 0, 32, 48}, 36, 54}, {{0, 0, 64, 48}, 1500, 1000},
        {{0, 0, 64, 48}, 1400, 900}, {{32, 0, 32, 48}, 40, 60}, {{0, 0, 64, 48}, 1500, 1000},
    };
    StretchCache cache;
    for (const Request& r : requests) {
        SDL_Surface* cached = keptStretch(cache, picture, r.source, r.width, r.height);
        ASSERT_NE(cached, nullptr);
        SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(SDL_SoftStretchLinear(picture, &r.source, fresh, nullptr), 0);
        EXPECT_TRUE(samePixels(cached, fresh)) << r.source.x << " " << r.width << "x" << r.height;
        SDL_FreeSurface(fresh);
    }
    SDL_FreeSurface(picture);
}

// Every picture's stretches share one budget, the least recently used going first
// whichever picture it belongs to: a picture drawn all along keeps its stretch, one
// not drawn since loses it, and a cache gives its bytes back when it goes.
TEST(StretchCacheTest, EveryPictureSharesOneBudgetLeastRecentlyUsedFirst)
{
    SDL_Surface* picture = patterned(64, 48);
    const SDL_Rect all{0, 0, 64, 48};
    constexpr std::size_t Stretch = 1000u * 1000u * 4u;
    const std::size_t before = StretchCache::bytesHeld();
    for (const bool drawnAllAlong : {false, true}) {
        SCOPED_TRACE(drawnAllAlong ? "drawn all along" : "not drawn since");
        auto first = std::make_unique<StretchCache>();
        StretchCache second;
        ASSERT_NE(keptStretch(*first, picture, all, 1000, 1000), nullptr);
        for (int i = 0; i < 8; ++i) {
            ASSERT_NE(keptStretch(second, picture, all, 1000 + i, 1000), nullptr);
            if (drawnAllAlong) {
                first->get(picture, all, 1000, 1000);
            }
            EXPECT_LE(StretchCache::bytesHeld() - before, StretchCache::BudgetBytes);
        }
        const std::size_t held = StretchCache::bytesHeld();
        first.reset();
        EXPECT_EQ(held - StretchCache::bytesHeld(), drawnAllAlong ? Stretch : 0u);
    }
    EXPECT_EQ(StretchCache::bytesHeld(), before);
    SDL_FreeSurface(picture);
}

// The copies on the renderer count against the same budget as the stretches: a
// picture drawn all along keeps its copy while pictures drawn once each lose theirs,
// and one drawn again after losing it gets a new copy.
TEST(StretchCacheTest, RendererCopiesShareTheBudgetWithTheStretches)
{
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr);
    SDL_Surface* picture = patterned(1000, 1000);
    const std::size_t before = StretchCache::bytesHeld();
    {
        StretchCache kept;
        SDL_Texture* const keptCopy = kept.uploaded(picture, renderer, 0);
        ASSERT_NE(keptCopy, nullptr);
        std::vector<std::unique_ptr<StretchCache>> drawnOnce;
        for (int i = 0; i < 10; ++i) {
            drawnOnce.push_back(std::make_unique<StretchCache>());
            ASSERT_NE(drawnOnce.back()->uploaded(picture, renderer, 0), nullptr);
            ASSERT_NE(keptStretch(*drawnOnce.back(), picture, {0, 0, 64, 48}, 500, 500), nullptr);
            EXPECT_EQ(kept.uploaded(picture, renderer, 0), keptCopy) << i;
            EXPECT_LE(StretchCache::bytesHeld() - before, StretchCache::BudgetBytes) << i;
        }
        const auto givesBack = [](std::unique_ptr<StretchCache>& cache) {
            const std::size_t held = StretchCache::bytesHeld();
            cache.reset();
            return held - StretchCache::bytesHeld();
        };
        EXPECT_GT(givesBack(drawnOnce.back()), 0u) << "the last drawn keeps its copy";
        ASSERT_NE(drawnOnce[1]->uploaded(picture, renderer, 0), nullptr) << "a lost copy is made again";
        EXPECT_EQ(givesBack(drawnOnce.front()), 0u) << "the first drawn lost its copy and stretch";
        EXPECT_LE(StretchCache::bytesHeld() - before, StretchCache::BudgetBytes);
    }
    EXPECT_EQ(StretchCache::bytesHeld(), before);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

// A picture zooming over the whole screen takes a new size every frame, each above
// the oversized line: none of those is made, and the stretches worth keeping stay.
TEST(StretchCacheTest, AnOversizedStretchIsNeverMade)
{
    SDL_Surface* picture = patterned(64, 48);
    const SDL_Rect all{0, 0, 64, 48};
    StretchCache other;
    SDL_Surface* const small = keptStretch(other, picture, all, 100, 100);
    const std::size_t before = StretchCache::bytesHeld();
    {
        StretchCache zoom;
        for (int i = 0; i < 6; ++i) {
            const int width = 1400 + 100 * i;
            const int height = 1300 + 100 * i;
            EXPECT_FALSE(StretchCache::keeps(width, height)) << i;
            EXPECT_EQ(keptStretch(zoom, picture, all, width, height), nullptr) << i;
            EXPECT_EQ(StretchCache::bytesHeld(), before) << i;
        }
        EXPECT_TRUE(StretchCache::keeps(100, 100));
        EXPECT_EQ(other.get(picture, all, 100, 100), small);
    }
    SDL_FreeSurface(picture);
}

// A frame above the oversized line keeps the stretches of its own size (a picture
// filling a 3840 × 2160 screen's game area), four frames' worth; back in a small
// window, the lines are the usual ones again and nothing above them stays.
TEST(StretchCacheTest, AFrameAboveTheOversizedLineKeepsAScreenfulOfItsOwnSize)
{
    SDL_Surface* picture = patterned(64, 48);
    const SDL_Rect all{0, 0, 64, 48};
    const std::size_t before = StretchCache::bytesHeld();
    {
        StretchCache background;
        StretchCache::fitFrame(1215, 2160);
        // Past the frame's edges too, by a line or a margin.
        EXPECT_TRUE(StretchCache::keeps(1216, 2161));
        EXPECT_TRUE(StretchCache::keeps(1215, 2700));
        EXPECT_FALSE(StretchCache::keeps(1215, 2701));
        ASSERT_NE(keptStretch(background, picture, all, 1215, 2160), nullptr);
        std::vector<std::unique_ptr<StretchCache>> more;
        for (int i = 0; i < 5; ++i) {
            more.push_back(std::make_unique<StretchCache>());
            keptStretch(*more.back(), picture, all, 1215 - i, 2160);
            EXPECT_LE(StretchCache::bytesHeld() - before, StretchCache::FramesInBudget * 1215 * 2160 * 4u) << i;
        }
        EXPECT_GT(StretchCache::bytesHeld() - before, StretchCache::BudgetBytes);
        StretchCache::fitFrame(594, 1056);
        EXPECT_FALSE(StretchCache::keeps(1215, 2160));
        EXPECT_LE(StretchCache::bytesHeld() - before, StretchCache::BudgetBytes);
    }
    EXPECT_EQ(StretchCache::bytesHeld(), before);
    SDL_FreeSurface(picture);
}

// A picture asked for a new size every frame is changing size: only the first is
// made (it looks like a picture drawn still), none after it, until one size holds
// for a second frame. A picture new on the screen has every size kept at once (nine
// pieces of one picture, each at a size of its own), and so has one more size of a
// picture drawn still.
TEST(StretchCacheTest, APictureChangingSizeEveryFrameKeepsNone)
{
    SDL_Surface* picture = patterned(64, 48);
    const SDL_Rect all{0, 0, 64, 48};
    const std::size_t before = StretchCache::bytesHeld();
    {
        StretchCache zoom;
        StretchCache::nextFrame();
        EXPECT_NE(zoom.get(picture, all, 500, 400), nullptr);
        const std::size_t afterFirst = StretchCache::bytesHeld();
        for (int frame = 1; frame < 10; ++frame) {
            StretchCache::nextFrame();
            EXPECT_EQ(zoom.get(picture, all, 500 - 30 * frame, 400 - 20 * frame), nullptr) << frame;
            EXPECT_EQ(StretchCache::bytesHeld(), afterFirst) << frame;
        }
        StretchCache::nextFrame();
        EXPECT_EQ(zoom.get(picture, all, 100, 100), nullptr) << "still changing";
        StretchCache::nextFrame();
        EXPECT_NE(zoom.get(picture, all, 100, 100), nullptr) << "the size held";

        StretchCache pieces;
        StretchCache::nextFrame();
        const auto keptPieces = [&] {
            int kept = 0;
            for (int piece = 0; piece < 9; ++piece) {
                const SDL_Rect source{(piece % 3) * 20, (piece / 3) * 16, 20, 16};
                kept += pieces.get(picture, source, 30 + piece, 40) != nullptr ? 1 : 0;
            }
            return kept;
        };
        EXPECT_EQ(keptPieces(), 9);
        StretchCache::nextFrame();
        EXPECT_EQ(keptPieces(), 9);
        StretchCache::nextFrame();
        EXPECT_NE(pieces.get(picture, all, 90, 90), nullptr) << "one more beside those held";
    }
    EXPECT_EQ(StretchCache::bytesHeld(), before);
    SDL_FreeSurface(picture);
}

// After a frame drawn whole, the stretches and renderer copies it did not draw from
// and nothing drew from for two seconds of frames before either are gone (off the
// screen); those drawn from lately stay (a list scrolled back), and so does
// everything after frames drawn only where they changed (what they did not draw is
// still on the screen).
TEST(StretchCacheTest, AFrameDrawnWholeDropsWhatHasBeenOffTheScreenForTwoSeconds)
{
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_NE(renderer, nullptr);
    SDL_Surface* picture = patterned(64, 48);
    const SDL_Rect all{0, 0, 64, 48};
    struct Case {
        std::uint64_t framesSinceDrawn;
        bool lastDrawnWhole;
        bool dropped;
    };
    const Case cases[] = {
        {StretchCache::OffScreenFrames + 10, false, false},
        {StretchCache::OffScreenFrames - 10, true, false},
        {StretchCache::OffScreenFrames + 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.framesSinceDrawn) + (c.lastDrawnWhole ? " frames, the last drawn whole" : " frames"));
        const std::size_t before = StretchCache::bytesHeld();
        StretchCache shown;
        StretchCache away;
        StretchCache::nextFrame();
        SDL_Surface* const kept = keptStretch(shown, picture, all, 120, 90);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(keptStretch(away, picture, all, 120, 90), nullptr);
        ASSERT_NE(away.uploaded(picture, renderer, 0), nullptr);
        const std::size_t drawnBoth = StretchCache::bytesHeld();
        for (std::uint64_t i = 0; i < c.framesSinceDrawn; ++i) {
            StretchCache::nextFrame();
            if (c.lastDrawnWhole && i + 1 == c.framesSinceDrawn) {
                StretchCache::drawingWhole();
            }
            EXPECT_EQ(shown.get(picture, all, 120, 90), kept);
        }
        StretchCache::nextFrame();
        EXPECT_EQ(StretchCache::bytesHeld(), c.dropped ? before + 120u * 90u * 4u : drawnBoth);
        EXPECT_EQ(shown.get(picture, all, 120, 90), kept);
    }
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

}  // namespace
