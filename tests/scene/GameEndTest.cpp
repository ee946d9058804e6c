// The end of a game: experience, the records it leaves, the banners and the result
// screen with its record panel.
#include "SceneFixture.h"

#include <algorithm>
#include <fstream>

#include "platform/input/EventDispatcher.h"
#include "platform/draw/Label.h"
#include "play/GameBanners.h"
#include "play/GameEndRecords.h"
#include "play/GameSession.h"
#include "records/AccessSetting.h"
#include "records/CumulativeData.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"
#include "ui/TextResource.h"
#include "support/StoreFile.h"
#include "visuals/Block.h"

namespace {

// Each expected value is the score divided by 100, times a factor chosen by the evaluation, with
// the fraction dropped. The factor is 1 at 61.5, 1.5 at 100, 0.5 at 20 and 0.25 below 20.
TEST(CalculateExpTest, AHundredthOfThePointsWeighedByTheRankBand)
{
    struct Case {
        unsigned score;
        float evaluation;
        unsigned exp;
    };
    // 123'456 points give a base of 1'234: at 100 that is 1'851, at 20.0 it is 617, and at 19.99
    // it is 308, so 20 belongs to the upper band. Evaluations outside 0 to 100 fall into the
    // nearest band: 1'000 points give 2 at -5 and 15 at 250.
    for (const Case& c : {Case{123'456, 61.5f, 1'234}, Case{123'456, 100.0f, 1'851}, Case{123'456, 0.0f, 308},
                          Case{123'456, 19.99f, 308}, Case{123'456, 20.0f, 617}, Case{0, 100.0f, 0},
                          Case{1'000, -5.0f, 2}, Case{1'000, 250.0f, 15}}) {
        EXPECT_EQ(GameEndRecords::calculateExp(c.score, c.evaluation), c.exp) << c.score << " at " << c.evaluation;
    }
}

class GameEndTest : public SceneFixture {
protected:
    void TearDown() override
    {
        // The access settings are static and outlive a test, so reduced motion switched on here
        // would otherwise carry over into the next one.
        AccessSetting::reset();
        SceneFixture::TearDown();
    }

    std::string labelText(engine::Node* parent, const char* name) const
    {
        auto* label = parent != nullptr ? parent->findChild<engine::Label>(name) : nullptr;
        return label != nullptr ? label->text() : "<none>";
    }
};

TEST_F(GameEndTest, AClearedStandardGameRemovesOnlyItsOwnSnapshot)
{
    condition = endlessEasy();
    // The endless snapshot is the bystander: it has to be in the store before the standard game
    // ends to show that the removal goes by game mode.
    SuspendData::State endless;
    endless.gameCondition = endlessEasy();
    ASSERT_TRUE(SuspendData::Save(endless));
    condition = standardEasy();
    playOnEmptyBoard();
    // Escape during play stores the standard snapshot and opens the pause dialog. The next two
    // lines undo the pause by hand so that the game can run on to its end.
    pressKey(engine::Key::Escape);
    engine::Director::getInstance().resume();
    scene->findChild("Pause")->removeFromParent();
    ASSERT_TRUE(SuspendData::Exists(GameMode::STANDARD));

    game().goalLine = 0; // the goal line is on an empty field
    step();
    EXPECT_EQ(game().phase, GamePhase::Clear);
    EXPECT_NE(scene->findChild(GameBanners::clearName), nullptr);
    EXPECT_TRUE(SuspendData::Exists(GameMode::STANDARD)) << "the records wait for the next frame";
    step();
    EXPECT_FALSE(SuspendData::Exists(GameMode::STANDARD));
    EXPECT_TRUE(SuspendData::Exists(GameMode::ENDLESS));
    // At 60 frames a second this is just over three seconds, the time the end banner stays before
    // the phase moves on to Result.
    step(184);
    EXPECT_EQ(game().phase, GamePhase::Result);
    engine::Node* result = scene->findChild(GameBanners::resultName);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(labelText(result, "result_heading"), "GAME CLEAR");
    EXPECT_NE(result->findChild("gameresult_greyout"), nullptr);
}

TEST_F(GameEndTest, OtherModesAreNotRankedAndKeepTheirSnapshot)
{
    condition =
        GameCondition{GameMode::SCORE_ATTACK, GameDifficulty::EASY, ConditionType::NONE, 0, ConditionType::NONE, 0};
    SuspendData::State stored;
    stored.gameCondition = condition;
    ASSERT_TRUE(SuspendData::Save(stored));
    playOnEmptyBoard();
    // One block in row 10 is enough to end the game as failed at the next step.
    game().field.set(0, 10, 1, nullptr);
    // The first step ends the game and the second writes its records, so both are needed before
    // the store is read.
    step(2);
    EXPECT_EQ(game().phase, GamePhase::Failed);
    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals)) << "the totals count every game";
    EXPECT_EQ(totals.playCount, 1u);
    EXPECT_TRUE(SuspendData::Exists(game().condition().gameMode)) << "the snapshot of this mode stays";
    PlayData best;
    // Passes both when no ranking entry can be read and when the entry read has never been played.
    EXPECT_FALSE(ScoreData::getRankingData(GameMode::STANDARD, 0, best) && best.playCount > 0);
}

// The program closing (or the scene going) on the frame that ends the game still
// writes the records that were waiting for the next frame.
TEST_F(GameEndTest, RecordsWaitingForTheirFrameAreWrittenWhenTheGameIsLeft)
{
    for (const bool closing : {true, false}) {
        condition = standardEasy();
        playOnEmptyBoard();
        game().field.set(0, 10, 1, nullptr);
        // Only one step: the game has ended but its records are still waiting. A second step would
        // write them the normal way and the test would prove nothing.
        step();
        ASSERT_EQ(game().phase, GamePhase::Failed) << closing;
        if (closing) {
            engine::Director::getInstance().events().dispatch(GameMainScene::backgroundEventName);
        } else {
            scene->onExit();  // the ended game's scene goes
        }
        PlayData totals;
        ASSERT_TRUE(CumulativeData::Load(totals)) << closing;
        // Both passes write to the same store, so the total is 1 after the closing pass and 2
        // after the leaving pass. A game recorded twice would show here as well.
        EXPECT_EQ(totals.playCount, closing ? 1u : 2u);
        PlayData latest;
        EXPECT_TRUE(ScoreData::getHistoryData(GameMode::STANDARD, 0, latest)) << closing;
    }
}

TEST_F(GameEndTest, AGameWhoseRecordsCannotAllBeStoredLeavesThemAllAsBefore)
{
    condition = standardEasy();
    GameSession first;
    first.playData.totalScore = 500;
    ASSERT_TRUE(GameEndRecords::record(first));
    // The snapshot gives the second game something to remove, and that removal is the write made
    // to fail below.
    ASSERT_TRUE(SuspendData::Save(SuspendData::State{})) << "the next game is paused once";
    // Removing the snapshot is the last write of the end of a game.
    StoreFile(engine::KeyValueStore::getInstance().getFilePath()).refuse(SuspendData::GetSaveKey(GameMode::STANDARD));

    GameSession second;
    second.playData.totalScore = 900;
    // The totals, ranking and history come before the refused removal, so the values checked below
    // hold only if those earlier changes are taken back too.
    EXPECT_FALSE(GameEndRecords::record(second));
    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals));
    EXPECT_EQ(totals.playCount, 1u);
    PlayData best;
    ASSERT_TRUE(ScoreData::getRankingData(GameMode::STANDARD, 0, best));
    // 900 points would have taken first place, so finding 500 shows that the second game left no
    // trace in the ranking.
    EXPECT_EQ(best.totalScore, 500u);
    PlayData latest;
    ASSERT_TRUE(ScoreData::getHistoryData(GameMode::STANDARD, 0, latest));
    EXPECT_EQ(latest.totalScore, 500u);
    EXPECT_TRUE(SuspendData::Exists(GameMode::STANDARD));
}

// The result screen says when the game's records were not saved, and only then.
TEST_F(GameEndTest, TheResultScreenSaysWhenTheGameCouldNotBeSaved)
{
    // The writable pass has to come first, because the other one points the store at a directory
    // that cannot be created.
    for (const bool writable : {true, false}) {
        if (!writable) {
            // Below a regular file no store can be made: a real failure, as root too.
            std::ofstream(dataDir + "/plain") << "x";
            engine::KeyValueStore::setDirectory(dataDir + "/plain/below");
        }
        condition = standardEasy();
        playOnEmptyBoard();
        game().field.set(0, 10, 1, nullptr);
        step(2);
        ASSERT_EQ(game().phase, GamePhase::Failed) << writable;
        EXPECT_EQ(scene->recordsSaved(), writable);
        step(400);
        engine::Node* over = scene->findChild(GameBanners::overName);
        ASSERT_NE(over, nullptr) << writable;
        EXPECT_EQ(labelText(over, "store_notice"), writable ? "<none>" : TextResource::store_unsavedGame.get());
    }
}

TEST_F(GameEndTest, AnEmptyGameShowsZerosAndTheLowestRank)
{
    PlayData empty;
    engine::Node* panel = GameBanners::CreatePlayDataLayer(empty);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> texts;
    for (engine::Node* child : panel->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            texts.push_back(label->text());
        }
    }
    // The texts are compared in child order, each heading followed by its value, so adding the
    // panel's labels in another order fails here even if the screen looks the same.
    const std::vector<std::string> expected = {"SCORE", "0", "LINE", "0", "RANK", "0.00", "E"};
    EXPECT_EQ(texts, expected);
}

// The rank letter's outline is wide enough to fill the gaps between an E's arms: on
// the large, pale letter of the zoom it read as a B. The zoom is a copy without the
// outline, lying exactly on the letter's glyphs; the outline comes in only once the
// copy has landed at full size and opacity, and then the outlined letter is alone.
TEST_F(GameEndTest, TheRankLettersOutlineComesInOnlyOnceItsZoomHasLanded)
{
    for (const bool reduced : {false, true}) {
        AccessSetting::reducedMotion = reduced;
        condition = standardEasy();
        playOnEmptyBoard();
        game().field.set(0, 10, 1, nullptr);
        step(2);
        ASSERT_EQ(game().phase, GamePhase::Failed) << reduced;
        engine::Label* rank = nullptr;
        float largestScale = 0.0f;
        int zoomFrames = 0;
        // Runs until the rank letter exists and has lost its zoom child, or for 600 frames at
        // most, so an animation that never finishes fails the checks below instead of hanging.
        for (int frame = 0; frame < 600 && (rank == nullptr || !rank->children().empty()); ++frame) {
            step();
            engine::Node* over = scene->findChild(GameBanners::overName);
            engine::Node* panel = over != nullptr ? over->findChild("play_data_layer") : nullptr;
            // Looked up anew each frame, because the result screen and its panel appear only some
            // time after the game has ended.
            rank = panel != nullptr ? panel->findChild<engine::Label>("rank_letter") : nullptr;
            auto* zoom = rank != nullptr ? rank->findChild<engine::Label>("rank_zoom") : nullptr;
            if (zoom == nullptr) {
                continue;
            }
            ++zoomFrames;
            largestScale = std::max(largestScale, zoom->scaleX());
            EXPECT_EQ(zoom->style().outlineWidth, 0.0f);
            // Until the copy is at full size and fully opaque, the outlined letter beneath it must
            // be invisible.
            if (zoom->scaleX() != 1.0f || zoom->opacity() < 255) {
                EXPECT_EQ(rank->opacity(), 0) << "outline drawn at scale " << zoom->scaleX() << ", opacity "
                                              << int{zoom->opacity()} << (reduced ? ", reduced motion" : "");
            }
            if (zoom->scaleX() == 1.0f) {
                const engine::Rect letter = rank->boundsInWorld();
                const engine::Rect glyphs = zoom->boundsInWorld();
                const float outline = rank->style().outlineWidth;
                // The letter's bounds include its outline on every side. With an outline of 32 the
                // copy starts 32 further in and is 64 smaller in width and height.
                EXPECT_EQ(glyphs, (engine::Rect{letter.x + outline, letter.y + outline, letter.width - 2 * outline,
                                                letter.height - 2 * outline}));
            }
        }
        ASSERT_NE(rank, nullptr) << reduced;
        // Guards the checks inside the loop, which would pass unseen if the zoom never appeared.
        EXPECT_GT(zoomFrames, 20) << reduced;
        EXPECT_EQ(largestScale, reduced ? 1.0f : 8.0f) << "reduced motion fades instead of zooming";
        EXPECT_TRUE(rank->children().empty()) << "the copy is gone";
        EXPECT_EQ(rank->opacity(), 255);
        EXPECT_EQ(rank->scaleX(), 1.0f);
        EXPECT_EQ(rank->style().outlineWidth, 32.0f);
    }
}

TEST_F(GameEndTest, TheStartBannersSecondImageComesAfterTheFirst)
{
    startScene();
    engine::Node* banner = scene->findChild(GameBanners::readyName);
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->children().size(), 2u);
    engine::Node* first = banner->children()[0];
    engine::Node* second = banner->children()[1];
    // Half a second in, the first image is showing and the second has not begun to fade in.
    step(30);
    EXPECT_GT(first->opacity(), 200);
    EXPECT_EQ(second->opacity(), 0);
    step(60);
    EXPECT_GT(second->opacity(), 200) << "1.5 s in";
    // This makes 175 frames in all, just short of the three seconds after which play starts and
    // the banner itself is removed, so the pointer to it is still good.
    step(85);
    EXPECT_EQ(banner->children().size(), 0u) << "both gone before play starts";
}

TEST_F(GameEndTest, TheEndAnimationLetsEveryBlockGo)
{
    playOnEmptyBoard();
    for (int column = 0; column < 7; ++column) {
        // The bottom row gets the numbers 1, 2, 3, 4, 5, 1, 2, so blocks of several kinds take
        // part in the end animation.
        game().field.set(column, 0, 1 + column % 5, nullptr);
    }
    game().field.set(4, 10, 2, nullptr);
    step();
    ASSERT_EQ(game().phase, GamePhase::Failed);
    // The field is emptied in the very frame that ends the game, while the block sprites may live
    // on in the scene for the animation. That is why the sprites are checked separately, six
    // seconds later.
    EXPECT_EQ(game().field.bottomLine(), 0) << "the field is empty";
    step(6 * 60);
    for (engine::Node* child : scene->children()) {
        EXPECT_EQ(dynamic_cast<Block*>(child), nullptr) << "a block sprite outlived the end animation";
    }
}

} // namespace
