/*
 * Checks how a sheet is cut into numbered frames in the shared SpriteFrameCache. Each test clears
 * the cache first, since frames already registered under a name are kept and would hide what the
 * test registers.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "platform/draw/SpriteFrameCache.h"
#include "ui/Utils.h"

namespace {

using SpriteFrames = ScreenFixture;

TEST_F(SpriteFrames, CellsRunLeftToRightThenDown)
{
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.clear();
    // Nine cells of 120 by 120, seven to a row: 007 ends the first row at x = 720 and 008 starts
    // the second at (0, 120).
    Utils::RegisterSpriteFrame2("block.webp", 9, 120, 120, 7, 1, 0, 0);
    const struct {
        const char* name;
        engine::Rect rect;
    } cases[] = {
        {"block.webp/001", {0, 0, 120, 120}},
        {"block.webp/007", {720, 0, 120, 120}},
        {"block.webp/008", {0, 120, 120, 120}},
        {"block.webp/009", {120, 120, 120, 120}},
    };
    for (const auto& c : cases) {
        const auto frame = cache.find(c.name);
        ASSERT_TRUE(frame.has_value()) << c.name;
        EXPECT_EQ(frame->rect, c.rect) << c.name;
    }
    // Numbers start at 1 and end at the count.
    EXPECT_FALSE(cache.contains("block.webp/000"));
    EXPECT_FALSE(cache.contains("block.webp/010"));
}

TEST_F(SpriteFrames, ZeroCountRegistersNothingAndASecondCallKeepsTheFirstFrames)
{
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.clear();
    Utils::RegisterSpriteFrame2("block.webp", 0, 120, 120, 7, 1, 0, 0);
    EXPECT_FALSE(cache.contains("block.webp/001"));

    Utils::RegisterSpriteFrame2("block.webp", 2, 120, 120, 7, 1, 0, 0);
    // Had this call replaced the frames, 002 would be 60 by 60.
    Utils::RegisterSpriteFrame2("block.webp", 2, 60, 60, 1, 1, 240, 0);
    EXPECT_EQ(cache.find("block.webp/002")->rect, engine::Rect(120, 0, 120, 120));
}

} // namespace
