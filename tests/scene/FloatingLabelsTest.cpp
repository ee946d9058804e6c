// Where the play screen puts the labels of a frame's events: the session hands it
// cells, the labels stand at the design's places for them.
#include "StageFixture.h"

#include "platform/draw/Label.h"
#include "play/FloatingLabels.h"
#include "play/PlayGeometry.h"

namespace {

class FloatingLabelsTest : public StageFixture {
protected:
    const engine::Label* newest() const
    {
        return dynamic_cast<const engine::Label*>(stage->children().back());
    }
};

TEST_F(FloatingLabelsTest, PointsStandUnderAnErasedCellOrUpTheStackOfDrops)
{
    struct Case {
        FrameEvents::PointLabel label;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {{10, {2, 1, 0}, 0}, {PlayGeometry::cellX(2), PlayGeometry::cellY(1, 0) - 30.0f}},
        {{10, {2, 1, 45}, 0}, {PlayGeometry::cellX(2), PlayGeometry::cellY(1, 45) - 30.0f}},
        {{40, {3, 1, 45}, 1}, {PlayGeometry::cellX(3), 270.0f + 48.0f}},
        {{20, {3, 2, 45}, 2}, {PlayGeometry::cellX(3), 270.0f + 96.0f}},
    };
    for (const Case& c : cases) {
        FloatingLabels::points(*stage, c.label);
        ASSERT_NE(newest(), nullptr);
        EXPECT_EQ(newest()->text(), std::to_string(c.label.points));
        EXPECT_EQ(newest()->position(), c.at) << c.label.cell.column << "," << c.label.cell.row << " step " << c.label.dropStep;
    }
}

TEST_F(FloatingLabelsTest, TheChainCountStandsOnTheCellTheShotLandedIn)
{
    FloatingLabels::chain(*stage, {3, {4, 1, 60}});
    const engine::Node* count = stage->findChild("chain");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->position().x, PlayGeometry::cellX(4));
    EXPECT_LT(count->position().y, PlayGeometry::cellY(1, 60)) << "under the caption, around the cell's centre";
}

// The caption of a bonus (the first of its two labels) stands over the middle of
// its cells; the drop bonus under the field, whatever the rows.
TEST_F(FloatingLabelsTest, ABonusStandsOverTheMiddleOfItsCells)
{
    using Kind = FrameEvents::BonusKind;
    const FrameEvents::Cell low{1, 0, 30};
    const FrameEvents::Cell high{5, 3, 30};
    const float middleX = (PlayGeometry::cellX(1) + PlayGeometry::cellX(5)) / 2.0f;
    struct Case {
        Kind kind;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {Kind::Erase, {middleX, (PlayGeometry::cellY(0, 30) + PlayGeometry::cellY(3, 30)) / 2.0f + 48.0f}},
        {Kind::Drop, {middleX, 384.0f}},
    };
    for (const Case& c : cases) {
        FloatingLabels::bonus(*stage, {c.kind, 70, low, high});
        const engine::Node* caption = stage->children()[stage->children().size() - 2];
        EXPECT_EQ(caption->position(), c.at) << static_cast<int>(c.kind);
    }
}

}  // namespace
