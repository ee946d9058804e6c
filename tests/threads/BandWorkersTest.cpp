// The band threads: real threads laying real rows. These run under TSan in CI.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/sdl/BandWorkers.h"
#include "platform/sdl/StretchCache.h"
#include "support/NoisePicture.h"

using engine::sdl::BandWorkers;
using engine::sdl::StretchCache;

namespace {

struct Laid {
    SDL_Rect band;
    std::thread::id by;
};

std::vector<Laid> bandsOf(BandWorkers& pool, const SDL_Rect& area)
{
    std::mutex mutex;
    std::vector<Laid> laid;
    pool.run(area, [&](const SDL_Rect& band) {
        const std::lock_guard lock(mutex);
        laid.push_back({band, std::this_thread::get_id()});
    });
    std::sort(laid.begin(), laid.end(), [](const Laid& a, const Laid& b) { return a.band.y < b.band.y; });
    return laid;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h) {
        return false;
    }
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The bands are whole rows of the area, each row in exactly one, top to bottom
// without a gap; a large area is shared among the caller and the threads, a small
// one (or one a few rows high) stays with the caller, and none is cut finer than
// the smallest band.
TEST(BandWorkersTest, BandsCoverTheAreaOnceInWholeRows)
{
    struct Case {
        const char* name;
        SDL_Rect area;
        std::size_t bands;
    };
    const Case cases[] = {
        {"a 4K frame", {0, 0, 1215, 2160}, 4},
        {"rows that do not divide by four", {7, 13, 1166, 2071}, 4},
        {"just large enough to share", {0, 0, 512, 512}, 2},
        {"three bands' worth", {100, 40, 640, 640}, 3},
        {"below the sharing line", {0, 0, 511, 511}, 1},
        {"wide but three rows high", {0, 5, 200000, 3}, 3},
        {"one row", {0, 9, 400000, 1}, 1},
        {"nothing", {0, 0, 0, 100}, 0},
    };
    BandWorkers pool(3);
    const std::thread::id caller = std::this_thread::get_id();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Laid> laid = bandsOf(pool, c.area);
        ASSERT_EQ(laid.size(), c.bands);
        int next = c.area.y;
        std::set<std::thread::id> threads;
        for (const Laid& l : laid) {
            EXPECT_EQ(l.band.x, c.area.x);
            EXPECT_EQ(l.band.w, c.area.w);
            EXPECT_EQ(l.band.y, next);
            EXPECT_GT(l.band.h, 0);
            if (c.bands > 1) {
                EXPECT_GE(static_cast<long>(l.band.w) * l.band.h, BandWorkers::SmallestBand);
            }
            next = l.band.y + l.band.h;
            threads.insert(l.by);
        }
        if (!laid.empty()) {
            EXPECT_EQ(next, c.area.y + c.area.h);
            EXPECT_EQ(laid.front().by, caller);
        }
        EXPECT_EQ(threads.size(), c.bands);
    }
}

// A pool without threads (a machine of one core) lays every area in one call on
// the caller's thread.
TEST(BandWorkersTest, APoolWithoutThreadsLaysEverythingItself)
{
    BandWorkers pool(0);
    const std::vector<Laid> laid = bandsOf(pool, {0, 0, 1215, 2160});
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid.front().by, std::this_thread::get_id());
    EXPECT_EQ(laid.front().band.h, 2160);
}

// Drawing after drawing, each one's bands are done when run() returns: every row of
// a frame is written by its band and read back right after, a thousand times, and
// a pool ends with its threads asleep.
TEST(BandWorkersTest, EveryBandIsDoneWhenRunReturns)
{
    constexpr int Width = 600;
    constexpr int Height = 1000;
    std::vector<int> rows(Height, -1);
    {
        BandWorkers pool(3);
        for (int round = 0; round < 1000; ++round) {
            pool.run({0, 0, Width, Height}, [&](const SDL_Rect& band) {
                for (int y = band.y; y < band.y + band.h; ++y) {
                    rows[static_cast<std::size_t>(y)] = round;
                }
            });
            ASSERT_EQ(std::count(rows.begin(), rows.end(), round), Height) << "round " << round;
        }
    }
}

// A stretch kept for a screen-filling picture is made in bands and is SDL's own
// smooth stretch to the last bit: enlarged to a 2160-line screen, shrunk, and from
// a rectangle inside the picture.
TEST(BandWorkersTest, AStretchMadeInBandsIsSdlsWholeStretch)
{
    struct Case {
        const char* name;
        SDL_Rect from;  // of a 1080 × 1920 picture
        int width, height;
    };
    const Case cases[] = {
        {"a page enlarged to 4K", {0, 0, 1080, 1920}, 1215, 2160},
        {"a page at 1.08", {0, 0, 1080, 1920}, 1166, 2073},
        {"shrunk", {0, 0, 1080, 1920}, 594, 1056},
        {"a rectangle of it, enlarged", {100, 300, 700, 900}, 1000, 1300},
    };
    SDL_Surface* picture = noisePicture(1080, 1920);
    StretchCache::fitFrame(1215, 2160);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StretchCache cache;
        SDL_Surface* kept = cache.get(picture, c.from, c.width, c.height);
        ASSERT_NE(kept, nullptr);
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(SDL_SoftStretchLinear(picture, &c.from, whole, nullptr), 0) << SDL_GetError();
        EXPECT_TRUE(samePixels(kept, whole));
        SDL_FreeSurface(whole);
    }
    StretchCache::fitFrame(594, 1056);
    SDL_FreeSurface(picture);
}
