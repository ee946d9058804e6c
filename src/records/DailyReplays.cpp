/*
 * Stores the daily challenge's replay files: one for the game in progress and one for each day's
 * best finished game. The paths start from ReplayShelf::folder(); when that is empty they are
 * empty too, and saving or loading then reports failure without touching a file. keepFinished()
 * reads the stored DailyRecords, so the attempt must be added and saved there first.
 */
#include "records/DailyReplays.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "records/DailyRecords.h"
#include "records/ReplayFile.h"
#include "records/ReplayShelf.h"
#include "rules/CalendarDay.h"

namespace {

std::string dailyFolder()
{
    const std::string shelf = ReplayShelf::folder();
    return shelf.empty() ? shelf : shelf + "/daily";
}

// Removes the replays of days the daily records no longer hold.
void prune(const DailyRecords& records)
{
    std::set<std::string> kept;
    for (const DailyRecords::Day& day : records.days()) {
        kept.insert(DailyReplays::fileName(day.number));
    }
    std::error_code error;
    std::vector<std::filesystem::path> gone;
    // Paths are gathered first and removed after the walk, because it is unspecified whether a
    // directory iterator sees changes made meanwhile. Any file whose name is not in the kept set
    // goes, not just old replays.
    for (const auto& entry : std::filesystem::directory_iterator(dailyFolder(), error)) {
        if (kept.count(entry.path().filename().string()) == 0) {
            gone.push_back(entry.path());
        }
    }
    for (const auto& path : gone) {
        std::filesystem::remove(path, error);
    }
}

} // namespace

std::string DailyReplays::fileName(const std::int32_t day)
{
    // A number outside the calendar takes the name of the default CalendarDay.
    return "quillamo-daily-" + CalendarDay::fromNumber(day).value_or(CalendarDay{}).text() + ".replay";
}

std::string DailyReplays::inProgressPath()
{
    const std::string shelf = ReplayShelf::folder();
    // Lies beside the daily folder, not in it, so prune() does not meet it.
    return shelf.empty() ? shelf : shelf + "/DAILY_SUSPEND.qrp";
}

std::string DailyReplays::bestPath(const std::int32_t day)
{
    const std::string folder = dailyFolder();
    return folder.empty() ? folder : folder + "/" + fileName(day);
}

bool DailyReplays::keepInProgress(const ReplayData& replay)
{
    const std::string path = inProgressPath();
    std::error_code error;
    if (!path.empty()) {
        // An error here is left to the save below, whose result tells whether the replay was kept.
        std::filesystem::create_directories(ReplayShelf::folder(), error);
    }
    return !path.empty() && ReplayFile::Save(path, replay);
}

bool DailyReplays::loadInProgress(ReplayData& replay)
{
    const std::string path = inProgressPath();
    std::string why;
    return !path.empty() && ReplayFile::Load(path, replay, why);
}

void DailyReplays::dropInProgress()
{
    const std::string path = inProgressPath();
    std::error_code error;
    if (!path.empty()) {
        std::filesystem::remove(path, error);
    }
}

bool DailyReplays::keepFinished(const std::int32_t day, const ReplayData& replay)
{
    const std::string path = bestPath(day);
    const DailyRecords records = DailyRecords::Load();
    const DailyRecords::Day* best = records.find(day);
    // An equal score passes, since the game that set the best has exactly its points: with a best
    // of 500, a replay of 500 is kept and one of 499 is not.
    if (path.empty() || best == nullptr || replay.result.score < best->points) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(dailyFolder(), error);
    const bool kept = ReplayFile::Save(path, replay);
    // The records read above hold this day, so pruning spares the file just saved.
    prune(records);
    return kept;
}

std::string DailyReplays::exportFolder()
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the daily folder, which may itself be empty; exportTo()
    // then returns an empty string.
    return home != nullptr && *home != '\0' ? home : dailyFolder();
}

std::string DailyReplays::exportTo(const std::int32_t day, const std::string& folder)
{
    // Read and written whole, as every replay is: a crash leaves no torn file, and
    // what leaves the game is a sound replay.
    const std::string from = bestPath(day);
    ReplayData replay;
    std::string why;
    if (from.empty() || folder.empty() || !ReplayFile::Load(from, replay, why)) {
        return {};
    }
    const std::string to = (std::filesystem::path(folder) / fileName(day)).string();
    return ReplayFile::Save(to, replay) ? to : std::string();
}
