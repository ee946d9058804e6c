/*
 * Names, stores and clears out the replay files, with the stored records as the only index. A
 * finished game's path is computed from its record, and prune() recomputes those names from the
 * rankings and histories and deletes finished replays that match none. In-progress replays have
 * one fixed name per mode and stay out of that comparison. No state is held between calls.
 */
#include "records/ReplayShelf.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/store/KeyValueStore.h"
#include "records/RecordKey.h"
#include "records/ReplayFile.h"
#include "records/ScoreData.h"

namespace {

const char* const extension = ".qrp";
const char* const inProgressSuffix = "_SUSPEND";
const GameMode rankedModes[] = {GameMode::STANDARD, GameMode::ENDLESS};

// FNV-1a, 64 bits: plenty to tell forty records apart.
std::uint64_t fingerprint(GameMode mode, const PlayData& record)
{
    Bytes bytes{static_cast<std::uint8_t>(mode)};
    record.SaveToMemory(bytes);
    // A replay is found again only by computing the same hash, so a change to these steps or to
    // the record's payload cuts existing files off from their entries, and the next prune()
    // deletes them.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::uint8_t b : bytes) {
        hash = (hash ^ b) * 0x100000001b3ull;
    }
    return hash;
}

std::string fileName(GameMode mode, const PlayData& record)
{
    // Sixteen digits and the terminating zero. The padding keeps the length fixed: a hash of 0x2a
    // gives 000000000000002a.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint(mode, record)));
    return RecordKey::modeWord(mode) + "-" + hex + extension;
}

// The names that finished replays may have, built from the entries that load; missing or damaged
// ones add nothing. A game in both the ranking and the history gives one name, which the set
// merges.
std::set<std::string> namesInRecords()
{
    std::set<std::string> names;
    for (const GameMode mode : rankedModes) {
        for (std::uint32_t i = 0; i < ScoreData::Entries; ++i) {
            PlayData record;
            if (ScoreData::getRankingData(mode, i, record)) {
                names.insert(fileName(mode, record));
            }
            if (ScoreData::getHistoryData(mode, i, record)) {
                names.insert(fileName(mode, record));
            }
        }
    }
    return names;
}

bool isInProgress(const std::string& name)
{
    const std::string tail = std::string(inProgressSuffix) + extension;
    // The size test comes first because the subtraction would wrap for a name shorter than the 12
    // characters of "_SUSPEND.qrp".
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string ReplayShelf::folder()
{
    const std::string data = engine::KeyValueStore::getInstance().writableFolder();
    // Empty stays empty so that callers can test for it; appending regardless would give
    // "/replays" at the root of the file system.
    return data.empty() ? data : data + "/replays";
}

std::string ReplayShelf::pathFor(GameMode mode, const PlayData& record)
{
    const std::string where = folder();
    if (where.empty() || RecordKey::modeWord(mode).empty()) {
        return {};
    }
    return where + "/" + fileName(mode, record);
}

std::string ReplayShelf::inProgressPath(GameMode mode)
{
    const std::string where = folder();
    if (where.empty() || RecordKey::modeWord(mode).empty()) {
        return {};
    }
    return where + "/" + RecordKey::modeWord(mode) + inProgressSuffix + extension;
}

// The record must already be in the ranking or the history when this is called: prune() looks only
// there, and would otherwise delete the file just saved. It runs even when the save failed, as the
// new record may have pushed older ones out.
bool ReplayShelf::keepFinished(const ReplayData& replay)
{
    const std::string path = pathFor(replay.condition.gameMode, replay.result.record);
    std::error_code error;
    if (!path.empty()) {
        // The error is not looked at: if the folder could not be made, the save below fails and
        // reports it.
        std::filesystem::create_directories(folder(), error);
    }
    const bool kept = !path.empty() && ReplayFile::Save(path, replay);
    prune();
    return kept;
}

bool ReplayShelf::keepInProgress(const ReplayData& replay)
{
    const std::string path = inProgressPath(replay.condition.gameMode);
    std::error_code error;
    if (!path.empty()) {
        std::filesystem::create_directories(folder(), error);
    }
    return !path.empty() && ReplayFile::Save(path, replay);
}

bool ReplayShelf::loadInProgress(GameMode mode, ReplayData& replay)
{
    const std::string path = inProgressPath(mode);
    std::string why;
    // The reason is dropped; a missing file and a damaged one both come back as plain false.
    return !path.empty() && ReplayFile::Load(path, replay, why);
}

void ReplayShelf::dropInProgress(GameMode mode)
{
    const std::string path = inProgressPath(mode);
    if (!path.empty()) {
        std::remove(path.c_str());
    }
}

void ReplayShelf::prune()
{
    const std::string where = folder();
    std::error_code error;
    if (where.empty() || !std::filesystem::is_directory(where, error)) {
        return;
    }
    const std::set<std::string> kept = namesInRecords();
    // Paths are gathered first and removed after the walk, since it is unspecified whether a
    // directory iterator notices changes made while it runs.
    std::vector<std::filesystem::path> gone;
    for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
        const std::string name = entry.path().filename().string();
        const bool replay = entry.path().extension() == extension && !isInProgress(name);
        // A leftover such as "x.qrp.tmp" has the extension ".tmp", so it goes whether it came from
        // a finished or an in-progress save. Files with other extensions stay.
        if ((replay && kept.count(name) == 0) || entry.path().extension() == ".tmp") {
            gone.push_back(entry.path());
        }
    }
    for (const auto& path : gone) {
        std::filesystem::remove(path, error);
    }
}
