/*
 * Turns a State into a row of tagged sections and back, and keeps one such snapshot per mode in
 * the store. Save passes the result of write to SaveData; Load fetches the bytes and hands them to
 * read, which fills a fresh State section by section, checks it and only then replaces the
 * caller's. The writing and reading helpers must agree on the order and width of the values in a
 * section. While reading they compare only the field and box sizes; block numbers, level and
 * counters are judged by isSound once parsing is over.
 */
#include "records/SuspendData.h"

#include <utility>

#include "records/PlayRecordBody.h"
#include "records/RecordBody.h"
#include "records/RecordKey.h"
#include "records/RecordWriter.h"
#include "records/SaveData.h"
#include "rules/Chain.h"
#include "rules/LevelTable.h"
#include "rules/Score.h"

namespace {

using State = SuspendData::State;
using Section = RecordBody::Section;

// Used only to reserve memory in write, so it neither limits nor checks the length of a body.
const std::size_t bodySize = 423;

// Limits of what a game can produce. A snapshot beyond them passed its checksum
// but was not written by the game (or by a game of another version), and loading
// it would send the scene's tables out of range, so it counts as damaged.
const int highestNumber = 7;
const int highestLevel = LevelTable::highestLevel;
const int longestLineWait = LevelTable::longestLineWait;
const int highestGoalLine = 11;
// The default goalLine of a State. It lies above highestGoalLine, so isSound has to accept it
// separately from the range.
const int noGoalLine = 999;
const int farthestGoalLine = -1000000;

// The order here is the format: readCondition takes the same values in the same order. The two
// zero bytes hold places that the reader steps over, so dropping them would shift the values
// behind them.
void writeCondition(RecordWriter& writer, const GameCondition& condition)
{
    writer.byte(static_cast<std::uint8_t>(condition.gameMode));
    writer.byte(static_cast<std::uint8_t>(condition.difficulty));
    writer.byte(0);
    writer.byte(0);
    writer.byte(static_cast<std::uint8_t>(condition.successCondition));
    writer.int32(condition.successValue);
    writer.byte(static_cast<std::uint8_t>(condition.failureCondition));
    writer.int32(condition.failureValue);
}

// The field's cells (row -1 first, columns in order) and the box's slots, each block
// number one byte, after the sizes they were taken with.
void writeBlocks(RecordWriter& writer, const State& state)
{
    writer.tag(RecordBody::FieldCells);
    writer.byte(State::Width);
    writer.byte(State::Height);
    for (const auto& row : state.cells) {
        for (const int number : row) {
            writer.byte(static_cast<std::uint8_t>(number));
        }
    }
    writer.tag(RecordBody::HeldBox);
    writer.byte(State::Capacity);
    for (const int number : state.slots) {
        writer.byte(static_cast<std::uint8_t>(number));
    }
}

Section result(bool read)
{
    return read ? Section::Read : Section::Failed;
}

// Widens one byte into the int the State uses; `number` keeps its old value when no byte could be
// read.
bool readNumber(RecordReader& reader, int& number)
{
    std::uint8_t byte = 0;
    if (!reader.readByte(byte)) {
        return false;
    }
    number = byte;
    return true;
}

// The loops that follow run over the compiled-in sizes, so a snapshot with other sizes has to stop
// here. Otherwise they would take too few or too many bytes and misread the rest.
bool readSize(RecordReader& reader, int liveSize)
{
    int size = 0;
    return readNumber(reader, size) && size == liveSize;
}

bool readCells(RecordReader& reader, State& state)
{
    if (!readSize(reader, State::Width) || !readSize(reader, State::Height)) {
        return false;
    }
    for (auto& row : state.cells) {
        for (int& number : row) {
            if (!readNumber(reader, number)) {
                return false;
            }
        }
    }
    return true;
}

bool readSlots(RecordReader& reader, State& state)
{
    if (!readSize(reader, State::Capacity)) {
        return false;
    }
    for (int& number : state.slots) {
        if (!readNumber(reader, number)) {
            return false;
        }
    }
    return true;
}

// The enum values are cast without a check; isSound asks isKnown about them later. The two
// condition values are read straight into `condition`, so a failed read can leave it partly
// filled, which is harmless because read() then drops the whole State.
bool readCondition(RecordReader& reader, GameCondition& condition)
{
    int mode = 0;
    int difficulty = 0;
    int reserved = 0;
    int success = 0;
    int failure = 0;
    if (!(readNumber(reader, mode) && readNumber(reader, difficulty) && readNumber(reader, reserved)
          && readNumber(reader, reserved) && readNumber(reader, success) && reader.readInt32(condition.successValue)
          && readNumber(reader, failure) && reader.readInt32(condition.failureValue))) {
        return false;
    }
    condition.gameMode = static_cast<GameMode>(mode);
    condition.difficulty = static_cast<GameDifficulty>(difficulty);
    condition.successCondition = static_cast<ConditionType>(success);
    condition.failureCondition = static_cast<ConditionType>(failure);
    return true;
}

// Fills the part of `state` that belongs to the tag. The && chains read from left to right, so
// their order has to match the order in which write() puts the values. A tag without a case is
// reported as Unknown rather than Failed, which leaves the decision to the parser.
Section readSection(std::uint8_t tag, RecordReader& reader, State& state)
{
    switch (tag) {
    case RecordBody::FieldCells:
        return result(readCells(reader, state));
    case RecordBody::HeldBox:
        return result(readSlots(reader, state));
    case RecordBody::GameLevel:
        return result(readNumber(reader, state.gameLevel));
    case RecordBody::ScoreCounters:
        return result(reader.readInt32(state.points) && reader.readInt32(state.blocks) && reader.readInt32(state.gauge));
    case RecordBody::ChainCounters:
        return result(reader.readInt32(state.chainCurrent) && reader.readInt32(state.chainBest));
    case RecordBody::TurnsLeft:
        return result(reader.readInt32(state.turnsLeft));
    case RecordBody::Condition:
        return result(readCondition(reader, state.gameCondition));
    case RecordBody::SlideLimit:
        return result(reader.readInt32(state.lineWait));
    case RecordBody::GoalLine:
        return result(reader.readInt32(state.goalLine));
    case RecordBody::ClearJudge:
        return result(reader.readInt32(state.clearJudgePoint) && reader.readInt32(state.clearJudgeTarget));
    case RecordBody::PlayRecord:
        return PlayRecordBody::readSection(reader, state.playData);
    default:
        return Section::Unknown;
    }
}

// What a section that is missing from the snapshot leaves behind.
State startingValues()
{
    State state;
    // Level 0 is below the lowest level isSound accepts, so a snapshot without its level section
    // is refused instead of starting at a default level.
    state.gameLevel = 0;
    state.gameCondition = GameCondition{GameMode::STANDARD, static_cast<GameDifficulty>(0), ConditionType::NONE, 0,
                                        ConditionType::NONE, 0};
    // A value of 0 or less makes read() keep the caller's line wait, so a missing section has the
    // same effect.
    state.lineWait = -1;
    return state;
}

bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

bool numbersAreBlocks(const State& state)
{
    for (const auto& row : state.cells) {
        for (const int number : row) {
            if (!within(number, 0, highestNumber)) {
                return false;
            }
        }
    }
    for (const int number : state.slots) {
        if (!within(number, 0, highestNumber)) {
            return false;
        }
    }
    return true;
}

// The counters that may be -1 have that as their default in State. lineWait has only an upper
// limit, because read() replaces values of 0 or less.
bool countersAreSound(const State& state)
{
    return within(state.points, 0, Score::PointsCap) && within(state.blocks, 0, Score::BlocksCap)
        && within(state.gauge, 0, Score::GaugeCap) && within(state.chainCurrent, 0, Chain::Cap)
        && within(state.chainBest, 0, Chain::Cap) && state.turnsLeft >= -1 && state.lineWait <= longestLineWait
        && state.clearJudgePoint >= -1 && state.clearJudgeTarget >= -1;
}

bool isSound(const State& state)
{
    return numbersAreBlocks(state) && state.gameCondition.isKnown() && within(state.gameLevel, 1, highestLevel) && countersAreSound(state)
        && (state.goalLine == noGoalLine || within(state.goalLine, farthestGoalLine, highestGoalLine));
}

} // namespace

std::string SuspendData::GetSaveKey(GameMode mode)
{
    return RecordKey::modeWord(mode) + "_SUSPEND";
}

Bytes SuspendData::write(const State& state)
{
    Bytes body;
    body.reserve(bodySize);
    RecordWriter writer(body);
    writer.header();
    writeBlocks(writer, state);
    writer.tag(RecordBody::GameLevel);
    writer.byte(static_cast<std::uint8_t>(state.gameLevel));
    writer.tag(RecordBody::ScoreCounters);
    writer.int32(state.points);
    writer.int32(state.blocks);
    writer.int32(state.gauge);
    writer.tag(RecordBody::ChainCounters);
    writer.int32(state.chainCurrent);
    writer.int32(state.chainBest);
    writer.tag(RecordBody::TurnsLeft);
    writer.int32(state.turnsLeft);
    writer.tag(RecordBody::Condition);
    writeCondition(writer, state.gameCondition);
    writer.tag(RecordBody::SlideLimit);
    writer.int32(state.lineWait);
    writer.tag(RecordBody::GoalLine);
    writer.int32(state.goalLine);
    writer.tag(RecordBody::ClearJudge);
    writer.int32(state.clearJudgePoint);
    writer.int32(state.clearJudgeTarget);
    writer.tag(RecordBody::PlayRecord);
    // The play data gets the body itself instead of the writer, so this call has to stay between
    // its tag and end().
    state.playData.SaveToMemory(body);
    writer.end();
    return body;
}

Bytes SuspendData::sealed(const State& state)
{
    return SaveData::sealed(write(state));
}

bool SuspendData::read(const Bytes& body, State& state)
{
    // Parsing fills a local State, so a body that breaks off halfway or fails isSound leaves the
    // caller's state as it was.
    State stored = startingValues();
    const bool parsed = RecordBody::parse(
        body, [&stored](std::uint8_t tag, RecordReader& reader) { return readSection(tag, reader, stored); });
    if (!parsed || !isSound(stored)) {
        return false;
    }
    // Has to be taken before the move overwrites it. With a live value of 12, a stored -1 ends as
    // 12, while a stored 8 stays 8.
    const int liveLineWait = state.lineWait;
    state = std::move(stored);
    if (state.lineWait <= 0) {
        state.lineWait = liveLineWait;
    }
    return true;
}

bool SuspendData::Save(const State& state)
{
    // The key comes from the state's own condition, so the mode in the body and the mode in the
    // key agree, as Load demands.
    return SaveData::Save(GetSaveKey(state.gameCondition.gameMode), write(state));
}

bool SuspendData::Load(GameMode mode, State& state)
{
    // A snapshot of another mode under this key would become the current mode, and
    // the game's end would then remove that mode's snapshot instead of this one,
    // which would resume for ever: it is damaged.
    const std::string key = GetSaveKey(mode);
    Bytes body;
    // Starts as a copy, not an empty State, because read() takes the live line wait from it. The
    // copy also protects the caller when read() succeeds but the key comparison after it fails.
    State loaded = state;
    if (!SaveData::Load(key, body) || !read(body, loaded) || GetSaveKey(loaded.gameCondition.gameMode) != key) {
        return false;
    }
    state = std::move(loaded);
    return true;
}

bool SuspendData::Exists(GameMode mode)
{
    return SaveData::Exists(GetSaveKey(mode));
}

bool SuspendData::ExistsAnyMode()
{
    // Asks about the same two modes that Init erases; a further mode with snapshots would have to
    // be added in both places.
    return Exists(GameMode::STANDARD) || Exists(GameMode::ENDLESS);
}

bool SuspendData::Remove(GameMode mode)
{
    return SaveData::Init(GetSaveKey(mode));
}

bool SuspendData::Init()
{
    // Both results are taken before they are combined. Joining the calls with && would leave the
    // endless snapshot in place whenever erasing the standard one failed.
    const bool standard = SaveData::Init(GetSaveKey(GameMode::STANDARD));
    const bool endless = SaveData::Init(GetSaveKey(GameMode::ENDLESS));
    return standard && endless;
}
