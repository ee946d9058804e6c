#include "RecordsCommand.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "JsonWriter.h"
#include "platform/store/KeyValueStore.h"
#include "records/CumulativeData.h"
#include "records/GameSetting.h"
#include "records/PlayData.h"
#include "records/SaveData.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"
#include "records/UserData.h"
#include "rules/ExpTable.h"

namespace {

const GameMode recordedModes[] = {GameMode::STANDARD, GameMode::ENDLESS};

// Set when the store's file exists but cannot be read: nothing can be said of a
// record then, and intact records must not pass for missing ones.
bool storeUnreadable = false;

// A record that did not load is damaged when something is stored under its key.
const char* stateOf(bool loaded, bool exists)
{
    return loaded ? "valid" : storeUnreadable ? "unreadable" : exists ? "damaged" : "missing";
}

void writeRecord(JsonWriter& json, const PlayData& record)
{
    const std::pair<const char*, std::uint32_t> counts[] = {
        {"score", record.totalScore},
        {"lines", record.totalLine},
        {"games", record.playCount},
        {"playPoints", record.playPoint},
        {"erasedBlocks", record.GetShaveBlockAll()},
        {"droppedBlocks", record.GetFallBlockAll()},
        {"bestChain", record.GetChainTop(1)},
        {"allClears", record.allClear},
        {"experience", record.exp},
    };
    json.beginObject();
    for (const auto& [name, count] : counts) {
        json.key(name);
        json.integer(count);
    }
    json.key("evaluation");
    json.decimal(record.GetEvaluation());
    json.key("rank");
    json.string(record.GetEvaluationText());
    json.endObject();
}

// A record that did not load is shown as the game reads it then: empty.
void writeLoaded(JsonWriter& json, bool loaded, const PlayData& record, bool exists)
{
    json.key("state");
    json.string(stateOf(loaded, exists));
    json.key("record");
    writeRecord(json, loaded ? record : PlayData());
}

// Whether the records below are what the store holds; when they cannot be, it says
// why on standard error (a file that exists but cannot be read, a journal that
// could not be played back), so that missing records are never taken for none.
bool writeStoreFile(JsonWriter& json)
{
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const bool exists = store.fileExists();
    const bool readable = store.flush();
    const bool journalPending = store.journalPending();
    json.key("store");
    json.beginObject();
    json.key("path");
    json.string(store.getFilePath());
    json.key("exists");
    json.boolean(exists);
    json.key("readable");
    json.boolean(readable);
    json.key("journalPending");
    json.boolean(journalPending);
    if (!readable && exists) {
        json.key("problem");
        json.string(store.openError());
    }
    json.endObject();
    if (journalPending && !readable) {
        std::cerr << "quillamo-sim records: an interrupted write left a journal beside the store that this user cannot "
                     "play back; the records are shown as missing until the game (or a user who may write the file) "
                     "opens it\n";
    } else if (exists && !readable) {
        std::cerr << "quillamo-sim records: the store cannot be read (" << store.openError() << ")\n";
    }
    storeUnreadable = exists && !readable;
    return !storeUnreadable;
}

void writeTotals(JsonWriter& json)
{
    PlayData totals;
    const bool loaded = CumulativeData::Load(totals);
    json.key("totals");
    json.beginObject();
    writeLoaded(json, loaded, totals, CumulativeData::Exists());
    // The totals are the authority for the player's level.
    json.key("level");
    json.integer(ExpTable::getInstance().Find(loaded ? totals.exp : 0).level);
    json.endObject();
}

// A profile that did not load reads as level 1, experience 0 on the home screen.
void writeProfile(JsonWriter& json)
{
    std::uint32_t level = 1;
    std::uint32_t experience = 0;
    const bool loaded = UserData::Load(level, experience);
    json.key("profile");
    json.beginObject();
    json.key("state");
    json.string(stateOf(loaded, UserData::Exists()));
    json.key("level");
    json.integer(level);
    json.key("experience");
    json.integer(experience);
    json.endObject();
}

void writeOperationMode(JsonWriter& json)
{
    GameSetting::Load();
    json.key("operationMode");
    json.beginObject();
    json.key("value");
    json.integer(GameSetting::operationMode);
    json.key("name");
    json.string(GameSetting::operationMode == GameSetting::TOUCH ? "touch" : "swipe");
    json.endObject();
}

void writeEntries(JsonWriter& json, GameMode mode, ScoreData::ScoreKind kind)
{
    json.key(kind == ScoreData::RANKING ? "ranking" : "history");
    json.beginArray();
    for (std::uint32_t index = 0; index < ScoreData::Entries; ++index) {
        PlayData record;
        const bool loaded = kind == ScoreData::RANKING ? ScoreData::getRankingData(mode, index, record)
                                                       : ScoreData::getHistoryData(mode, index, record);
        json.beginObject();
        json.key(kind == ScoreData::RANKING ? "place" : "slot");
        json.integer(index);
        const std::string key = ScoreData::GetSaveKey(mode, kind, static_cast<int>(index));
        writeLoaded(json, loaded, record, SaveData::Exists(key));
        json.endObject();
    }
    json.endArray();
}

// What a resumed game comes back with: the board (the next line first, one string of
// numbers a row), the box, the score, the level and the lines.
void writeSnapshotGame(JsonWriter& json, const SuspendData::State& state)
{
    json.key("board");
    json.beginArray();
    for (const auto& row : state.cells) {
        std::string numbers;
        for (const int number : row) {
            numbers += static_cast<char>('0' + number);
        }
        json.string(numbers);
    }
    json.endArray();
    json.key("box");
    json.beginArray();
    for (const int number : state.slots) {
        json.integer(number);
    }
    json.endArray();
    json.key("points");
    json.integer(state.points);
    json.key("gameLevel");
    json.integer(state.gameLevel);
    json.key("totalLine");
    json.integer(state.playData.totalLine);
}

void writeSnapshot(JsonWriter& json, GameMode mode)
{
    SuspendData::State state;
    const bool valid = SuspendData::Load(mode, state);
    json.key("suspend");
    json.beginObject();
    json.key("exists");
    json.boolean(SuspendData::Exists(mode));
    json.key("valid");
    json.boolean(valid);
    if (valid) {
        writeSnapshotGame(json, state);
    }
    json.endObject();
}

void writeModes(JsonWriter& json)
{
    json.key("modes");
    json.beginObject();
    for (const GameMode mode : recordedModes) {
        json.key(gameModeName(mode));
        json.beginObject();
        writeEntries(json, mode, ScoreData::RANKING);
        writeEntries(json, mode, ScoreData::HISTORY);
        writeSnapshot(json, mode);
        json.endObject();
    }
    json.endObject();
}

// No arguments: the default data directory; else exactly "--data-dir DIR".
std::optional<std::string> dataDirectory(const std::vector<std::string>& args)
{
    if (args.empty()) {
        return std::string();
    }
    if (args.size() == 2 && args[0] == "--data-dir" && !args[1].empty()) {
        return args[1];
    }
    return std::nullopt;
}

} // namespace

const char* RecordsCommand::usage()
{
    return "records [--data-dir DIR]   the stored records as JSON (the store is only read)\n"
           "      --data-dir DIR   the records kept in DIR (default $XDG_DATA_HOME/quillamo or ~/.local/share/quillamo)";
}

int RecordsCommand::run(const std::vector<std::string>& args)
{
    const std::optional<std::string> dir = dataDirectory(args);
    if (!dir) {
        std::cerr << "usage: quillamo-sim " << usage() << '\n';
        return 2;
    }
    engine::KeyValueStore::setReadOnly(true);
    engine::KeyValueStore::setDirectory(*dir);
    JsonWriter json(std::cout);
    json.beginObject();
    const bool readable = writeStoreFile(json);
    writeTotals(json);
    writeProfile(json);
    writeOperationMode(json);
    writeModes(json);
    json.endObject();
    return readable ? 0 : 1;
}
