// Pictures read ahead on the decoder's thread: real files, the real thread, the
// texture cache as the screens use it. These run under TSan in CI.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/draw/DecodedImage.h"
#include "platform/EngineFixture.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/draw/PictureDecoder.h"
#include "platform/draw/TextureCache.h"
#include "platform/sdl/TextureBackend.h"
#include "support/ReadAhead.h"

using namespace engine;

namespace {

// Largest first, so that a get() right after preload() mostly meets a read running.
const std::vector<std::string> gamePictures = {"background.webp", "field.webp", "logo.webp", "cursor.webp",
                                               "dialog.webp", "arrow.webp", "block.webp", "chip.webp"};

// Compares two textures through their SDL surfaces, which both must have. Size and pixel format
// come first, since the row comparison makes sense only when they agree.
bool samePixels(const Texture& a, const Texture& b)
{
    const SDL_Surface* pa = a.backend().surface;
    const SDL_Surface* pb = b.backend().surface;
    if (pa->w != pb->w || pa->h != pb->h || pa->format->format != pb->format->format) {
        return false;
    }
    // Goes row by row because a surface's pitch may include padding after the pixels; those bytes
    // may differ between equal pictures. The length compared takes four bytes a pixel.
    for (int y = 0; y < pa->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(pa->pixels) + y * pa->pitch;
        const auto* rowB = static_cast<const Uint8*>(pb->pixels) + y * pb->pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(pa->w) * 4) != 0) {
            return false;
        }
    }
    return a.backend().opaque == b.backend().opaque;
}

// Decodes the file on the calling thread each time, apart from the cache, so asking for a size
// leaves preloadedBytes() as it was.
std::size_t bytesOf(const std::string& file)
{
    return ReadAhead::bytesOf({file});
}

class PictureReadAheadTest : public EngineFixture {
protected:
    // The cache is one instance shared by all tests, so pictures left held by one would upset the
    // byte counts of the next.
    void TearDown() override { TextureCache::getInstance().clear(); }

    // Once every earlier read has ended, `sentinel` alone is held: nothing was read
    // twice, and nothing dropped came back.
    static void expectOnlySentinelHeldAfterwards()
    {
        TextureCache& cache = TextureCache::getInstance();
        // The sentinel is none of gamePictures, so no earlier get() can have made a texture of it.
        // It is queued last; a stray picture held beside it keeps the sum too high, and the wait
        // then gives up after 1000 * 5 ms and returns false.
        cache.preload({"touch.webp"});
        EXPECT_TRUE(ReadAhead::heldBecomes(bytesOf("touch.webp")));
    }

    // The reference the cached pictures are measured against: it reads and makes the texture
    // without the cache. A file that cannot be read gives null.
    static Texture* loadedDirectly(const std::string& file)
    {
        DecodedImage::prepare();
        return DecodedImage::read(file).toTexture(file);
    }
};

TEST_F(PictureReadAheadTest, APreloadedPictureHasThePixelsOfADirectLoad)
{
    TextureCache& cache = TextureCache::getInstance();
    cache.preload(gamePictures);
    // The wait is for the exact sum, so gamePictures must stay small enough for the thread to read
    // them all before PictureDecoder::HeldBytesLimit halts it.
    ASSERT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf(gamePictures))) << "every picture is read on the thread";
    for (const std::string& file : gamePictures) {
        Texture* const ahead = cache.get(file);
        Texture* const direct = loadedDirectly(file);
        ASSERT_NE(ahead, nullptr) << file;
        ASSERT_NE(direct, nullptr) << file;
        EXPECT_EQ(ahead->file(), file);
        EXPECT_TRUE(samePixels(*ahead, *direct)) << file;
    }
    // Each get() took its picture out of the held ones, so nothing is left to count.
    EXPECT_EQ(cache.preloadedBytes(), 0u);
}

TEST_F(PictureReadAheadTest, AGetDuringTheReadWaitsForItAndNothingIsReadTwice)
{
    TextureCache& cache = TextureCache::getInstance();
    cache.preload(gamePictures);
    // There is no wait after preload() here, so the first get() comes while its picture is queued
    // or being read. The direct loads in the loop bypass the cache and do not disturb what is
    // held.
    for (const std::string& file : gamePictures) {
        Texture* const texture = cache.get(file);
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_EQ(cache.get(file), texture) << "one texture a file";
        EXPECT_TRUE(samePixels(*texture, *loadedDirectly(file))) << file;
    }
    // A picture read a second time would have no get() left to take it and would show up as extra
    // bytes beside the sentinel.
    expectOnlySentinelHeldAfterwards();
}

TEST_F(PictureReadAheadTest, AMissingOrUnreadableFilePreloadedFailsAsADirectLoadDoes)
{
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"no_such_picture.webp", "Image not found: no_such_picture.webp\n"},
        {"sounds/button.wav", "Cannot read image "},  // a file of the data folder, but no picture
    };
    TextureCache& cache = TextureCache::getInstance();
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadedDirectly(c.file), nullptr) << c.file;
        const std::string direct = testing::internal::GetCapturedStderr();

        testing::internal::CaptureStderr();
        cache.preload({c.file});
        cache.waitForReadAhead();  // read by then: what it logs must wait for the get()
        const std::string beforeGet = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        EXPECT_EQ(cache.get(c.file), nullptr) << c.file;
        const std::string ahead = testing::internal::GetCapturedStderr();

        EXPECT_EQ(beforeGet, "") << "said when the picture is asked for, not when it is read";
        EXPECT_EQ(ahead, direct) << c.file;
        EXPECT_EQ(direct.rfind(c.logged, 0), 0u) << direct;
        EXPECT_EQ(cache.find(c.file), nullptr);
    }
    EXPECT_EQ(cache.preloadedBytes(), 0u);
}

TEST_F(PictureReadAheadTest, RemoveUnusedDropsWhatNoGetTookAndWhatIsStillBeingRead)
{
    TextureCache& cache = TextureCache::getInstance();
    cache.preload(gamePictures);
    // The first half drops pictures that are fully read; the second, with no wait, drops those
    // still on their way.
    ASSERT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf(gamePictures)));
    cache.removeUnused();
    EXPECT_EQ(cache.preloadedBytes(), 0u);

    cache.preload(gamePictures);  // dropped while queued or being read
    cache.removeUnused();
    EXPECT_EQ(cache.preloadedBytes(), 0u);
    // Zero bytes straight after removeUnused() would not reveal a read that ends later and puts
    // its picture back; the sentinel does.
    expectOnlySentinelHeldAfterwards();
    for (const std::string& file : gamePictures) {
        EXPECT_NE(cache.get(file), nullptr) << "read again when asked for: " << file;
    }
}

// A screen letting go of some pictures of its own while it runs (a page turned away
// from): those read ahead are dropped, read or not, those drawn before only when
// nothing draws them any more, and the others stay as they are.
TEST_F(PictureReadAheadTest, RemoveUnusedOfSomeFilesLetsGoOfThoseAlone)
{
    TextureCache& cache = TextureCache::getInstance();
    Texture* const drawn = cache.get("touch.webp");
    drawn->retain();  // as a sprite would
    ASSERT_NE(cache.get("chip.webp"), nullptr);  // drawn before, by nothing now
    FrameReleasePool::getInstance().drain();      // that frame has ended
    cache.preload(gamePictures);
    const std::vector<std::string> away = {"background.webp", "logo.webp", "block.webp", "touch.webp", "chip.webp"};
    cache.removeUnused(away);
    EXPECT_TRUE(ReadAhead::heldBecomes(ReadAhead::bytesOf({"field.webp", "cursor.webp", "dialog.webp", "arrow.webp"})));
    EXPECT_EQ(cache.find("touch.webp"), drawn) << "still drawn";
    EXPECT_EQ(cache.find("chip.webp"), nullptr);
    drawn->release();
    for (const std::string& file : gamePictures) {
        EXPECT_NE(cache.get(file), nullptr) << "read again when asked for: " << file;
    }
    EXPECT_EQ(cache.preloadedBytes(), 0u);
}

TEST_F(PictureReadAheadTest, ClearAndTheDirectorsResetEndTheThreadWithReadsPendingOrDone)
{
    TextureCache& cache = TextureCache::getInstance();
    cache.preload(gamePictures);
    cache.clear();
    EXPECT_EQ(cache.preloadedBytes(), 0u);

    cache.preload({"touch.webp"});
    ASSERT_TRUE(ReadAhead::heldBecomes(bytesOf("touch.webp"))) << "a preload after clear() starts the thread again";
    // With touch.webp already held and these just queued, the reset meets finished and pending
    // reads at once.
    cache.preload(gamePictures);
    Director::getInstance().reset();
    EXPECT_EQ(cache.preloadedBytes(), 0u);
    EXPECT_EQ(cache.find("touch.webp"), nullptr);
}

TEST_F(PictureReadAheadTest, ThePicturesWaitingToBeTakenStayWithinTheirBound)
{
    std::vector<std::string> many = gamePictures;
    for (int page = 1; page <= 5; ++page) {
        many.push_back("help_summary_" + std::to_string(page) + ".webp");
    }
    const std::size_t total = ReadAhead::bytesOf(many);
    std::size_t largest = 0;
    for (const std::string& file : many) {
        largest = std::max(largest, bytesOf(file));
    }
    ASSERT_GT(total, PictureDecoder::HeldBytesLimit + largest) << "the fixture must pass the bound";

    TextureCache& cache = TextureCache::getInstance();
    cache.preload(many);
    cache.waitForReadAhead();  // at rest with files still queued: stopped at the bound
    EXPECT_GE(cache.preloadedBytes(), PictureDecoder::HeldBytesLimit);
    EXPECT_LT(cache.preloadedBytes(), PictureDecoder::HeldBytesLimit + largest);
    EXPECT_LT(cache.preloadedBytes(), total);
    for (const std::string& file : many) {
        EXPECT_NE(cache.get(file), nullptr) << file;
    }
    EXPECT_EQ(cache.preloadedBytes(), 0u);
}

}  // namespace
