/*
 * Checks the snapshot of a game broken off in the middle: State to bytes with write, back with
 * read, and Save and Load under one key for each mode. Most tests take the full state from
 * gameInProgress, change the state or its bytes, store the result with a fitting checksum and load
 * it into the scene from liveScene. A load either fills the scene or leaves it exactly as it was,
 * and loadsIntoLiveScene checks the second half of that rule on every failure. The tests that cut
 * or patch bytes use fixed offsets, which hold for a field of 7 by 11 and three slots.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "records/SaveData.h"
#include "records/SuspendData.h"
#include "support/TempDataDir.h"

namespace {

using State = SuspendData::State;

// A game in the middle of play, with every member away from its default.
State gameInProgress()
{
    State state;
    // Row -1 is the next line waiting below the field's numbering, and it is saved with the rest.
    for (int row = -1; row < State::Height; ++row) {
        for (int column = 0; column < State::Width; ++column) {
            // Adding 8 keeps the sum from going negative in row -1: column 0 gives (0 - 1 + 8) % 8
            // = 7. The results cover the valid cells 0 to 7, and rows from 6 on stay empty.
            state.setCell(column, row, row < 6 ? (column * 3 + row + 8) % 8 : 0);
        }
    }
    state.slots = {4, 7, 0};
    state.gameLevel = 13;
    state.points = 123456;
    state.blocks = 789;
    state.gauge = 4321;
    state.chainCurrent = 2;
    state.chainBest = 6;
    state.turnsLeft = 17;
    // The mode decides the key under which Save puts this state. The failure value is negative so
    // that its sign has to survive the trip.
    state.gameCondition = GameCondition{GameMode::ENDLESS, GameDifficulty::HARD, ConditionType::TURN_ZERO, 40,
                                        ConditionType::SEVEN_BLOCKS, -3};
    // This has to be above zero, because a stored wait of zero or less is not taken over by Load.
    state.lineWait = 300;
    state.goalLine = -42;
    state.clearJudgePoint = 12;
    state.clearJudgeTarget = 30;
    state.playData.totalScore = 123456;
    state.playData.totalLine = 61;
    state.playData.AddShaveBlock(3, 40);
    state.playData.AddMultiShave(4, 2);
    state.playData.AddChainTop(6);
    return state;
}

// A live scene just set up for a game: what Load must leave alone when it fails.
State liveScene()
{
    State state;
    state.lineWait = 0;
    // The same cell is empty in gameInProgress, so a load that copied the field and failed later
    // would show up in the comparison.
    state.setCell(2, 10, 5);
    return state;
}

class SuspendDataTest : public TempDataDir {
protected:

    // Stores `body` with a valid checksum under the current mode's key.
    void storeBody(const Bytes& body) { ASSERT_TRUE(SaveData::Save("ENDLESS_SUSPEND", body)); }

    // Load the snapshot of `mode` into a live scene; on false, checks that the scene
    // did not change.
    static bool loadsIntoLiveScene(State& scene, GameMode mode = GameMode::ENDLESS)
    {
        // Whatever the caller had in the scene is replaced first, so each call starts from the
        // same known state and one variable can serve for several loads.
        scene = liveScene();
        const bool loaded = SuspendData::Load(mode, scene);
        if (!loaded) {
            EXPECT_EQ(scene, liveScene());
        }
        return loaded;
    }
};

TEST_F(SuspendDataTest, Keys)
{
    EXPECT_EQ(SuspendData::GetSaveKey(GameMode::STANDARD), "STANDARD_SUSPEND");
    EXPECT_EQ(SuspendData::GetSaveKey(GameMode::ENDLESS), "ENDLESS_SUSPEND");
    // Score attack has no name of its own in the key, which leaves only the common ending.
    EXPECT_EQ(SuspendData::GetSaveKey(GameMode::SCORE_ATTACK), "_SUSPEND");
}

TEST_F(SuspendDataTest, TheBodyLayout)
{
    const Bytes body = SuspendData::write(gameInProgress());
    // The sum of the sections: 2 header bytes, 87 for the field (tag, width, height and 7 * 12
    // cells), 5 for the slots, 2 for the level, 13 for points, blocks and gauge, 9 for the chains,
    // 5 for the turns, 15 for the condition, 5 for the line wait, 5 for the goal line, 9 for the
    // clear judge, 265 for the play data with its tag, and the end byte.
    ASSERT_EQ(body.size(), 423u);
    // Pairs of offset and expected byte. Most are the tags that open a section; the others are the
    // sizes and small values behind them. Saved games depend on these numbers, so a change to them
    // makes existing snapshots unreadable or misread.
    const std::pair<std::size_t, std::uint8_t> tags[] = {
        {0, 0xF0},  {1, 0x01},  {2, 0x10},  {3, 7},     {4, 11},    {89, 0x20}, {90, 3},    {94, 0x30}, {95, 13},
        {96, 0x40}, {109, 0x50}, {118, 0x60}, {123, 0x70}, {124, 1}, {125, 2},   {126, 0},   {127, 0},   {128, 1},
        {133, 4},   {138, 0x80}, {143, 0x90}, {148, 0xA0}, {157, 0xB0}, {422, 0xFF},
    };
    for (const auto& [offset, value] : tags) {
        EXPECT_EQ(body[offset], value) << "offset " << offset;
    }
    // Row -1 comes first, columns in order; the third slot is empty.
    EXPECT_EQ(body[5], gameInProgress().cell(0, -1));
    // A row begins at 5 + 7 * (row + 1), since row -1 takes the first seven bytes. Column 2 of row
    // 0 is therefore at offset 14 and holds (6 + 0 + 8) % 8 = 6.
    EXPECT_EQ(body[5 + 7 * 1 + 2], gameInProgress().cell(2, 0));
    EXPECT_EQ(body[93], 0);
    // turnsLeft 17, failureValue -3 in two's complement.
    EXPECT_EQ(Bytes(body.begin() + 119, body.begin() + 123), (Bytes{0, 0, 0, 17}));
    EXPECT_EQ(Bytes(body.begin() + 134, body.begin() + 138), (Bytes{0xFF, 0xFF, 0xFF, 0xFD}));
}

TEST_F(SuspendDataTest, ASavedSnapshotLoadsBackFieldByField)
{
    const State saved = gameInProgress();
    ASSERT_TRUE(SuspendData::Save(saved));
    EXPECT_TRUE(SuspendData::Exists(GameMode::ENDLESS)) << "under the key of the state's own mode";
    EXPECT_FALSE(SuspendData::Exists(GameMode::STANDARD));

    // The scene starts out different from the snapshot, so matching fields must have come from the
    // store.
    State scene = liveScene();
    ASSERT_TRUE(SuspendData::Load(GameMode::ENDLESS, scene));
    EXPECT_EQ(scene.cells, saved.cells);
    EXPECT_EQ(scene.slots, saved.slots);
    EXPECT_EQ(scene.gameLevel, saved.gameLevel);
    EXPECT_EQ(scene.points, saved.points);
    EXPECT_EQ(scene.blocks, saved.blocks);
    EXPECT_EQ(scene.gauge, saved.gauge);
    EXPECT_EQ(scene.chainCurrent, saved.chainCurrent);
    EXPECT_EQ(scene.chainBest, saved.chainBest);
    EXPECT_EQ(scene.turnsLeft, saved.turnsLeft);
    EXPECT_EQ(scene.gameCondition, saved.gameCondition);
    EXPECT_EQ(scene.lineWait, saved.lineWait);
    EXPECT_EQ(scene.goalLine, saved.goalLine);
    EXPECT_EQ(scene.clearJudgePoint, saved.clearJudgePoint);
    EXPECT_EQ(scene.clearJudgeTarget, saved.clearJudgeTarget);
    // Comparing the written bytes also covers the play data, which the field checks above leave
    // out, in the form in which a snapshot keeps it.
    EXPECT_EQ(SuspendData::write(scene), SuspendData::write(saved));
    // A successful load leaves the snapshot in place.
    EXPECT_TRUE(SuspendData::Exists(GameMode::ENDLESS));
}

TEST_F(SuspendDataTest, EverySingleByteCutFailsToLoad)
{
    const Bytes body = SuspendData::write(gameInProgress());
    // Here read gets the body with no checksum around it, so it must notice the missing end by
    // itself, even when only the final 0xFF is gone.
    for (std::size_t size = 0; size < body.size(); ++size) {
        const Bytes cut(body.begin(), body.begin() + size);
        State scene = liveScene();
        EXPECT_FALSE(SuspendData::read(cut, scene)) << size;
        EXPECT_EQ(scene, liveScene()) << size;
    }
    Bytes stored;
    storeBody(body);
    ASSERT_TRUE(store().getBytes("ENDLESS_SUSPEND", stored));
    // The same cuts on the stored value, which Load has to refuse without touching the scene.
    for (std::size_t size = 0; size < stored.size(); ++size) {
        ASSERT_TRUE(store().setBytes("ENDLESS_SUSPEND", Bytes(stored.begin(), stored.begin() + size)));
        State scene;
        EXPECT_FALSE(loadsIntoLiveScene(scene)) << size;
    }
}

TEST_F(SuspendDataTest, ADamagedByteFailsTheLoadButStillCountsAsExisting)
{
    ASSERT_TRUE(SuspendData::Save(gameInProgress()));
    Bytes stored;
    ASSERT_TRUE(store().getBytes("ENDLESS_SUSPEND", stored));
    // One flipped bit inside the play data section is enough to spoil the checksum.
    stored[200] ^= 0x08;
    ASSERT_TRUE(store().setBytes("ENDLESS_SUSPEND", stored));
    State scene;
    EXPECT_FALSE(loadsIntoLiveScene(scene));
    // Exists and ExistsAnyMode look for the key and do not read the content, so a true answer does
    // not promise that Load will succeed.
    EXPECT_TRUE(SuspendData::Exists(GameMode::ENDLESS));
    EXPECT_TRUE(SuspendData::ExistsAnyMode());
}

// Checksum right, content impossible: the snapshot is damaged, the scene untouched.
TEST_F(SuspendDataTest, ContentOutOfRangeIsDamaged)
{
    // Each change is made to a state that loads, so the one altered field decides the outcome.
    struct Case {
        const char* name;
        std::function<void(State&)> change;
        bool loads;
    };
    // Limits are tested from both sides where it matters: cell 7 loads and 8 does not, levels 1
    // and 21 load while 0 and 22 do not, and a gauge of 10000 loads while 10001 does not. A goal
    // line may be at most 11, with 999 as the one exception, meaning none. The difficulty is not
    // checked, so 9 loads. A mode that differs from the key's is refused, even when it is a real
    // mode.
    const Case cases[] = {
        {"cell 8", [](State& s) { s.setCell(3, 4, 8); }, false},
        {"next-line cell 255", [](State& s) { s.setCell(6, -1, 255); }, false},
        {"cell 7", [](State& s) { s.setCell(3, 4, 7); }, true},
        {"slot 9", [](State& s) { s.slots[2] = 9; }, false},
        {"level 0", [](State& s) { s.gameLevel = 0; }, false},
        {"level 22", [](State& s) { s.gameLevel = 22; }, false},
        {"level 21", [](State& s) { s.gameLevel = 21; }, true},
        {"level 1", [](State& s) { s.gameLevel = 1; }, true},
        {"negative points", [](State& s) { s.points = -1; }, false},
        {"points over the cap", [](State& s) { s.points = 100000000; }, false},
        {"points at the cap", [](State& s) { s.points = 99999999; }, true},
        {"blocks over the cap", [](State& s) { s.blocks = 1000000; }, false},
        {"gauge over full", [](State& s) { s.gauge = 10001; }, false},
        {"gauge full", [](State& s) { s.gauge = 10000; }, true},
        {"negative chain", [](State& s) { s.chainCurrent = -5; }, false},
        {"absurd best chain", [](State& s) { s.chainBest = 2000000000; }, false},
        {"turns below -1", [](State& s) { s.turnsLeft = -2; }, false},
        {"no turn limit", [](State& s) { s.turnsLeft = -1; }, true},
        {"absurd line wait", [](State& s) { s.lineWait = 1001; }, false},
        {"negative line wait", [](State& s) { s.lineWait = -40; }, true},
        {"goal line below the field", [](State& s) { s.goalLine = 12; }, false},
        {"goal line passed", [](State& s) { s.goalLine = 11; }, true},
        {"no goal line", [](State& s) { s.goalLine = 999; }, true},
        {"absurd goal line", [](State& s) { s.goalLine = -2000000000; }, false},
        {"judge point below -1", [](State& s) { s.clearJudgePoint = -2; }, false},
        {"judge target below -1", [](State& s) { s.clearJudgeTarget = -9; }, false},
        {"odd difficulty", [](State& s) { s.gameCondition.difficulty = static_cast<GameDifficulty>(9); }, true},
        {"standard game under the endless key", [](State& s) { s.gameCondition.gameMode = GameMode::STANDARD; }, false},
        {"mode outside the modes", [](State& s) { s.gameCondition.gameMode = static_cast<GameMode>(7); }, false},
        {"unknown success condition",
         [](State& s) { s.gameCondition.successCondition = static_cast<ConditionType>(6); }, false},
        {"unknown failure condition",
         [](State& s) { s.gameCondition.failureCondition = static_cast<ConditionType>(200); }, false},
    };
    for (const Case& c : cases) {
        State stored = gameInProgress();
        c.change(stored);
        // This relies on write putting values down unchecked. The checksum fits every time, which
        // leaves the range checks of the load to decide.
        storeBody(SuspendData::write(stored));
        State scene;
        EXPECT_EQ(loadsIntoLiveScene(scene), c.loads) << c.name;
    }
}

TEST_F(SuspendDataTest, MissingSectionsKeepTheirStartingValues)
{
    const Bytes body = SuspendData::write(gameInProgress());
    // Offsets and sizes of sections in a 7 x 11 snapshot.
    const auto without = [&body](std::size_t offset, std::size_t size) {
        // Each call cuts a fresh copy, so the offsets always refer to the complete body. A size
        // counts the tag too: the goal line is 1 + 4 = 5 bytes, the field 1 + 2 + 84 = 87.
        Bytes cut = body;
        cut.erase(cut.begin() + static_cast<std::ptrdiff_t>(offset),
                  cut.begin() + static_cast<std::ptrdiff_t>(offset + size));
        return cut;
    };
    State scene;
    storeBody(without(143, 5));
    ASSERT_TRUE(loadsIntoLiveScene(scene));
    EXPECT_EQ(scene.goalLine, 999);

    storeBody(without(2, 87));
    ASSERT_TRUE(loadsIntoLiveScene(scene));
    // The live scene had a 5 in one cell, yet the result is an empty default field. Missing
    // sections take the defaults of a new State, not what the scene held before.
    EXPECT_EQ(scene.cells, State().cells);

    storeBody(without(148, 9));
    ASSERT_TRUE(loadsIntoLiveScene(scene));
    EXPECT_EQ(scene.clearJudgePoint, -1);
    EXPECT_EQ(scene.clearJudgeTarget, -1);

    // Without its condition a snapshot is a standard game: damaged under the endless
    // key, sound under the standard one.
    storeBody(without(123, 15));
    EXPECT_FALSE(loadsIntoLiveScene(scene));
    ASSERT_TRUE(SaveData::Save("STANDARD_SUSPEND", without(123, 15)));
    ASSERT_TRUE(loadsIntoLiveScene(scene, GameMode::STANDARD));
    // Both values are the defaults that stand in for the missing condition section.
    EXPECT_EQ(scene.gameCondition.difficulty, GameDifficulty::EASY);
    EXPECT_EQ(scene.gameCondition.gameMode, GameMode::STANDARD);

    // Without its level the snapshot would start at level 0, which no game has.
    storeBody(without(94, 2));
    EXPECT_FALSE(loadsIntoLiveScene(scene));
}

TEST_F(SuspendDataTest, ALineWaitOfZeroOrLessKeepsTheScenes)
{
    // Had the stored wait been taken over, the scene would end up with -1 or -500 instead of its
    // own 0. The load itself still succeeds.
    for (const int stored : {0, -1, -500}) {
        State saved = gameInProgress();
        saved.lineWait = stored;
        storeBody(SuspendData::write(saved));
        State scene = liveScene();
        scene.lineWait = 0;
        ASSERT_TRUE(SuspendData::Load(GameMode::ENDLESS, scene)) << stored;
        EXPECT_EQ(scene.lineWait, 0) << stored;
    }
}

TEST_F(SuspendDataTest, AFieldOrBoxOfAnotherSizeDoesNotLoad)
{
    // Offsets 3, 4 and 90 hold the width, the height and the number of slots, which are 7, 11 and
    // 3. Each is tried one below and one above. Only the size byte changes, so the snapshot claims
    // a shape that its data and the State do not have.
    const std::pair<std::size_t, std::uint8_t> changes[] = {{3, 6}, {3, 8}, {4, 10}, {4, 12}, {90, 4}, {90, 2}};
    for (const auto& [offset, size] : changes) {
        Bytes body = SuspendData::write(gameInProgress());
        body[offset] = size;
        storeBody(body);
        State scene;
        EXPECT_FALSE(loadsIntoLiveScene(scene)) << offset << " = " << int(size);
    }
}

TEST_F(SuspendDataTest, UnknownBytesBetweenSectionsAreSkipped)
{
    Bytes body = SuspendData::write(gameInProgress());
    // Offset 89 is where the slots section begins. The three bytes are no section tags, so the
    // reader has to step over them and still find the slots behind them.
    body.insert(body.begin() + 89, {0x01, 0x33, 0xEE});
    storeBody(body);
    State scene;
    ASSERT_TRUE(loadsIntoLiveScene(scene));
    EXPECT_EQ(scene.slots, gameInProgress().slots);
}

TEST_F(SuspendDataTest, SnapshotsAreKeptPerMode)
{
    EXPECT_FALSE(SuspendData::ExistsAnyMode());
    // Save takes the key from the state's own mode, so changing the mode is all it takes to get a
    // second snapshot next to the endless one.
    State standard = gameInProgress();
    standard.gameCondition.gameMode = GameMode::STANDARD;
    ASSERT_TRUE(SuspendData::Save(standard));
    ASSERT_TRUE(SuspendData::Save(gameInProgress()));
    // Removing one mode must not touch the other, so ExistsAnyMode stays true until Init clears
    // them all.
    EXPECT_TRUE(SuspendData::Remove(GameMode::ENDLESS));
    EXPECT_FALSE(SuspendData::Exists(GameMode::ENDLESS));
    EXPECT_TRUE(SuspendData::Exists(GameMode::STANDARD));
    EXPECT_TRUE(SuspendData::ExistsAnyMode());
    EXPECT_TRUE(SuspendData::Init());
    EXPECT_FALSE(SuspendData::ExistsAnyMode());
}

TEST_F(SuspendDataTest, SaveReportsAStoreThatCannotWrite)
{
    // The failure has to come back to the caller, who could otherwise close the game believing it
    // was kept.
    makeStoreUnwritable();
    EXPECT_FALSE(SuspendData::Save(gameInProgress()));
}

} // namespace
