#include <gtest/gtest.h>

#include <vector>

#include "StageFixture.h"
#include "platform/draw/Sprite.h"
#include "visuals/Block.h"

namespace {

class BlockTest : public StageFixture {
protected:
    // The test keeps every block it adds, so it can look at one after it has left
    // the stage.
    void TearDown() override
    {
        for (Block* const block : kept) {
            block->release();
        }
    }

    Block* addBlock(const int number, const Block::BlockKind kind = Block::Normal)
    {
        Block* const block = Block::create();
        EXPECT_NE(block, nullptr);
        // Balanced by the release in TearDown, so this and the push into `kept` belong together.
        block->retain();
        kept.push_back(block);
        block->setKind(kind);
        block->setNumber(number);
        block->setPosition(540.0f, 1000.0f);
        stage->addChild(block);
        return block;
    }

    bool onStage(const Block* block) const { return block->parent() == stage; }

    std::vector<Block*> kept;
};

TEST_F(BlockTest, FreshBlockHasNoPicture)
{
    Block* const block = Block::create();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getPicture(), nullptr);
    EXPECT_EQ(block->getNumber(), 0);
    EXPECT_EQ(block->getKind(), Block::Normal);
    EXPECT_EQ(block->contentSize(), engine::Size(120.0f, 120.0f));
    block->setKind(Block::Guide);
    EXPECT_EQ(block->getPicture(), nullptr) << "no number, no picture";
}

TEST_F(BlockTest, SettingTheNumberAgainKeepsOnePicture)
{
    Block* const block = addBlock(3);
    block->setNumber(3);
    EXPECT_EQ(countChildren(*block, "Block"), 1);
    ASSERT_NE(block->getPicture(), nullptr);
    // Tile 3 is the third cell of the sheet: (3 - 1) * 120 = 240.
    EXPECT_EQ(block->getPicture()->textureRect(), engine::Rect(240.0f, 0.0f, 120.0f, 120.0f));
    EXPECT_EQ(offsetFromParentCentre(*block->getPicture()), engine::Vec2(0.0f, 0.0f));
}

TEST_F(BlockTest, GuideIsDimmedAdditiveWithDarkCentre)
{
    Block* const block = addBlock(5, Block::Guide);
    const engine::Sprite* const picture = block->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->opacity(), 192);
    EXPECT_EQ(picture->blend(), engine::BlendFunc::Additive);
    // The dark centre is a child of the picture showing the same cell, and it goes when the kind
    // returns to Normal.
    const auto* const help = picture->findChild<engine::Sprite>("Help");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->opacity(), 64);
    EXPECT_EQ(help->color(), engine::Rgb::Black);
    EXPECT_EQ(help->textureRect(), picture->textureRect());

    block->setKind(Block::Normal);
    EXPECT_EQ(block->getPicture()->opacity(), 255);
    EXPECT_EQ(block->getPicture()->findChild("Help"), nullptr);
}

TEST_F(BlockTest, SlideShowsTheBottomOfTheTile)
{
    struct Case {
        int s;
        float top;
        float height;
        int opacity;
    };
    // A slide of s shows the lowest s units of the 120-unit cell, with opacity 255 * s / 120
    // rounded down: 60 gives a top of 60 and opacity 127, 119 gives 252. A slide of -1 shows the
    // whole tile.
    const Case cases[] = {{0, 120.0f, 0.0f, 0}, {60, 60.0f, 60.0f, 127}, {119, 1.0f, 119.0f, 252}, {-1, 0.0f, 120.0f, 255}};
    Block* const block = addBlock(4);
    for (const Case& c : cases) {
        block->setSlide(c.s);
        EXPECT_EQ(block->getPicture()->textureRect(), engine::Rect(360.0f, c.top, 120.0f, c.height)) << c.s;
        EXPECT_EQ(block->getPicture()->opacity(), c.opacity) << c.s;
    }
}

TEST_F(BlockTest, FallMakesSixMovesFromHeight1000ThenGoes)
{
    Block* const block = addBlock(2);
    block->Fall(0.0f);
    runner.step(35);  // into the sixth move of 0.1 s
    EXPECT_TRUE(onStage(block));
    // The distance grows with the square of the moves made: five cover 29.4 * 25 = 735 units and
    // six cover 29.4 * 36. During the sixth the block is therefore below 265, and it ends at
    // -58.4.
    EXPECT_LT(block->position().y, 1000.0f - 29.4f * 25.0f);
    EXPECT_FLOAT_EQ(block->position().x, 540.0f);
    EXPECT_LT(block->getPicture()->opacity(), 255) << "the tile fades while falling";
    runner.step(2);
    EXPECT_FALSE(onStage(block));
    EXPECT_NEAR(block->position().y, 1000.0f - 29.4f * 36.0f, 0.01f);
}

TEST_F(BlockTest, FallWaitsItsDelayAndStopsAfter99Moves)
{
    Block* const block = addBlock(6);
    // From this height the limit of moves ends the fall: 99 of them cover 29.4 * 99 * 99, about
    // 288,149 units, which leaves the block far above zero.
    block->setPosition(540.0f, 1.0e6f);
    block->Fall(0.5f);
    runner.step(29);
    EXPECT_FLOAT_EQ(block->position().y, 1.0e6f);
    EXPECT_EQ(block->getPicture()->opacity(), 255);
    // The delay and 99 moves of 0.1 s take 10.4 s; this step reaches about 10.28 s and the next
    // one 10.48 s.
    stepSeconds(9.8);
    EXPECT_TRUE(onStage(block));
    stepSeconds(0.2);
    EXPECT_FALSE(onStage(block));
}

TEST_F(BlockTest, HitForgetsThePictureSoFlashDoesNothing)
{
    Block* const block = addBlock(1);
    // Fetched before Hit, which clears the block's pointer while the sprite itself stays a child
    // until it has been squashed.
    engine::Sprite* const picture = block->getPicture();
    block->Hit();
    block->Flash();
    block->Residual(-1.0f);
    EXPECT_EQ(block->getPicture(), nullptr);
    EXPECT_EQ(picture->findChild("Flash"), nullptr);
    EXPECT_EQ(block->findChild("Residual"), nullptr);
    stepSeconds(0.35);
    EXPECT_EQ(countChildren(*block, "Block"), 0) << "the squashed tile removed itself";
    EXPECT_TRUE(onStage(block));
    stepSeconds(4.7);
    EXPECT_FALSE(onStage(block));
}

TEST_F(BlockTest, VanishFadesAfterItsDelayAndGoesAfterFiveSeconds)
{
    Block* const block = addBlock(7);
    block->Vanish(1.0f);
    runner.step(59);
    EXPECT_EQ(block->getPicture()->opacity(), 255);
    stepSeconds(0.8);
    EXPECT_EQ(block->getPicture()->opacity(), 0);
    // The five seconds run from the call, delay included: the block is still there at about 4.88 s
    // and gone at 5.08 s.
    stepSeconds(3.1);
    EXPECT_TRUE(onStage(block));
    stepSeconds(0.2);
    EXPECT_FALSE(onStage(block));
}

TEST_F(BlockTest, FlashIsAnAdditiveCopyThatFades)
{
    Block* const block = addBlock(3);
    block->Flash();
    const auto* const glint = block->getPicture()->findChild<engine::Sprite>("Flash");
    ASSERT_NE(glint, nullptr);
    EXPECT_EQ(glint->opacity(), 224);
    EXPECT_EQ(glint->blend(), engine::BlendFunc::Additive);
    EXPECT_EQ(glint->textureRect(), block->getPicture()->textureRect());
    EXPECT_EQ(offsetFromParentCentre(*glint), engine::Vec2(0.0f, 0.0f));
    stepSeconds(0.3);
    EXPECT_EQ(block->getPicture()->findChild("Flash"), nullptr);
}

TEST_F(BlockTest, ResidualTrailsAwayFromTheTileInTheNumbersTint)
{
    struct Case {
        float direction;
        float cellX;
        float offsetY;
    };
    // Direction 0 behaves like -1. The trail is 720 tall and the tile 120, so an offset of (720 -
    // 120) / 2 = 300 makes one end flush with the tile's edge.
    const Case cases[] = {{-1.0f, 0.0f, -300.0f}, {0.0f, 0.0f, -300.0f}, {1.0f, 120.0f, 300.0f}};
    for (const Case& c : cases) {
        Block* const block = addBlock(2);
        block->Residual(c.direction);
        const auto* const trail = block->findChild<engine::Sprite>("Residual");
        ASSERT_NE(trail, nullptr) << c.direction;
        EXPECT_EQ(trail->textureRect(), engine::Rect(c.cellX, 0.0f, 120.0f, 720.0f)) << c.direction;
        EXPECT_EQ(offsetFromParentCentre(*trail), engine::Vec2(0.0f, c.offsetY)) << c.direction;
        EXPECT_EQ(trail->color(), engine::Rgb(224, 128, 128));
        EXPECT_EQ(trail->opacity(), 224);
        EXPECT_EQ(trail->zOrder(), -1);
    }
    stepSeconds(0.3);
    for (const engine::Node* block : stage->children()) {
        EXPECT_EQ(block->findChild("Residual"), nullptr);
    }
}

}  // namespace
