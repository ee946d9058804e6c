/*
 * Plays a number of autoplayer games one after the other and reports them as JSON lines. run()
 * prepares the store, the lock, the seed and the global game settings, all before the first game;
 * playGames() then prints each game as it ends and collects the outcomes, from which
 * writeSummary() makes the last line. Results go to standard output and problems to standard
 * error, so the output can be read by a program. A quit signal skips the summary, and the store is
 * closed before a scratch directory is deleted.
 */
#include "PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

#include "JsonWriter.h"
#include "PlayOptions.h"
#include "ScratchDirectory.h"
#include "SimulatedGame.h"
#include "condition/DebugSetting.h"
#include "condition/GlobalControlData.h"
#include "platform/host/DataFolderLock.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/store/KeyValueStore.h"
#include "platform/host/QuitSignals.h"
#include "records/ReplayFile.h"
#include "rules/SeedSource.h"

namespace {

using Outcome = SimulatedGame::Outcome;
using Clock = std::chrono::steady_clock;

// Sets the order of the ranks in the summary. These have to match the texts of GetEvaluationText()
// exactly: a game with any other text is counted under no rank.
const char* const rankLetters[] = {"S", "A", "B", "C", "D", "E"};

// The game as game selection sets it up: the standard game is won at 100 lines.
GameCondition conditionOf(const PlayOptions& options)
{
    GameCondition condition;
    condition.gameMode = options.mode;
    condition.difficulty = options.difficulty;
    if (options.mode == GameMode::STANDARD) {
        condition.successCondition = ConditionType::REACH_LINES;
        condition.successValue = 100;
    }
    // An endless game leaves with the success condition that GameCondition starts with.
    return condition;
}

// Each call uses a writer of its own, because every line is a complete JSON document. The number
// counts from 1 and is the one in the name of the game's replay file.
void writeGame(int number, const Outcome& game)
{
    const PlayData& record = game.record;
    JsonWriter json(std::cout, JsonWriter::Layout::OneLine);
    json.beginObject();
    json.key("game");
    json.integer(number);
    json.key("rank");
    json.string(record.GetEvaluationText());
    json.key("evaluation");
    json.decimal(record.GetEvaluation());
    const std::pair<const char*, std::int64_t> counts[] = {
        {"points", record.totalScore},      {"lines", record.totalLine},  {"erased", record.GetShaveBlockAll()},
        {"dropped", record.GetFallBlockAll()}, {"bestChain", record.GetChainTop(1)},
        {"allClears", record.allClear},     {"frames", game.frames},
    };
    for (const auto& [name, count] : counts) {
        json.key(name);
        json.integer(count);
    }
    json.key("cleared");
    json.boolean(game.cleared);
    json.key("frameCapHit");
    json.boolean(game.capped);
    json.key("stored");
    json.boolean(game.stored);
    json.endObject();
}

// Needs at least one game, as it divides by the count and reads the middle values. run() keeps to
// this: the parser demands one game or more, and a stopped run ends before the summary. The name
// is the tail of both keys, so "Points" gives meanPoints and medianPoints.
template <class Value>
void writeMeanAndMedian(JsonWriter& json, const char* name, const std::vector<Outcome>& games, Value value)
{
    std::vector<double> values;
    for (const Outcome& game : games) {
        values.push_back(static_cast<double>(value(game.record)));
    }
    std::sort(values.begin(), values.end());
    double sum = 0.0;
    for (const double v : values) {
        sum += v;
    }
    // For an even count middle is the upper of the two central values. Sorted values 10, 20, 30
    // and 100 give middle 2 and a median of (20 + 30) / 2 = 25, while their mean is 40. Three
    // values give middle 1, the central one itself.
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    json.key(std::string("mean") + name);
    json.decimal(static_cast<float>(sum / static_cast<double>(values.size())));
    json.key(std::string("median") + name);
    json.decimal(static_cast<float>(median));
}

void writeRanks(JsonWriter& json, const std::vector<Outcome>& games)
{
    json.key("ranks");
    json.beginObject();
    // A rank that no game reached is written with 0, so the summary has the same keys whatever the
    // games were.
    for (const char* letter : rankLetters) {
        json.key(letter);
        json.integer(std::count_if(games.begin(), games.end(),
                                   [letter](const Outcome& game) { return game.record.GetEvaluationText() == letter; }));
    }
    json.endObject();
}

// The frames are added up over all games, while the worst frame is the slowest single one among
// them. The seconds are those of the whole loop in playGames(), so writing lines and replays
// lowers framesPerSecond a little: 120000 frames in 4 seconds give 30000.
void writeSummary(const std::vector<Outcome>& games, double seconds)
{
    long frames = 0;
    double worst = 0.0;
    for (const Outcome& game : games) {
        frames += game.frames;
        worst = std::max(worst, game.worstFrameMicros);
    }
    JsonWriter json(std::cout, JsonWriter::Layout::OneLine);
    json.beginObject();
    // Tells this line from the game lines, which begin with the key "game" instead.
    json.key("summary");
    json.boolean(true);
    json.key("games");
    json.integer(static_cast<std::int64_t>(games.size()));
    writeMeanAndMedian(json, "Points", games, [](const PlayData& r) { return r.totalScore; });
    writeMeanAndMedian(json, "Lines", games, [](const PlayData& r) { return r.totalLine; });
    writeRanks(json, games);
    json.key("cleared");
    json.integer(std::count_if(games.begin(), games.end(), [](const Outcome& game) { return game.cleared; }));
    json.key("frameCapHit");
    json.integer(std::count_if(games.begin(), games.end(), [](const Outcome& game) { return game.capped; }));
    json.key("totalFrames");
    json.integer(frames);
    json.key("framesPerSecond");
    json.decimal(static_cast<float>(static_cast<double>(frames) / seconds));
    json.key("worstFrameUs");
    json.decimal(static_cast<float>(worst));
    json.endObject();
}

// game-1.qrp, game-2.qrp, ...: the replay of each finished game.
bool keepReplay(const std::string& dir, int number, const Outcome& game)
{
    // Having nothing to write is no failure: without --replays, or for a game whose replay is
    // unfinished, true keeps the exit status as it was.
    if (dir.empty() || !game.replay.finished) {
        return true;
    }
    const std::string path = dir + "/game-" + std::to_string(number) + ".qrp";
    if (!ReplayFile::Save(path, game.replay)) {
        std::cerr << "quillamo-sim play: cannot write " << path << '\n';
        return false;
    }
    return true;
}

// Every game, each printed as it ends; the seconds they took in all. A quit
// signal ends the run after the frame it came in, the game it stopped unprinted.
double playGames(int count, const std::string& replaysDir, std::vector<Outcome>& games, bool& replaysKept)
{
    // A steady clock, so that setting the system time during a long run cannot bend the measured
    // seconds.
    const Clock::time_point start = Clock::now();
    engine::HeadlessRunner runner;
    for (int number = 1; number <= count; ++number) {
        Outcome game = SimulatedGame::play(runner);
        // Asked after play() returns and before anything is kept, so the stopped game reaches
        // neither the output, nor the replays, nor the games list.
        if (engine::QuitSignals::raised()) {
            break;
        }
        // keepReplay() stands on the left so that it runs for every game. The other way round, one
        // failed write would make && skip all later replays.
        replaysKept = keepReplay(replaysDir, number, game) && replaysKept;
        // Thousands of games in a soak: only their records stay in memory.
        game.replay = ReplayData{};
        games.push_back(game);
        writeGame(number, games.back());
        // Without this, lines sent to a pipe or file would wait in the buffer, and a reader would
        // not see a game when it ends.
        std::cout.flush();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

const char* PlayCommand::usage()
{
    // Has no newline at the end; run() adds it after the text.
    return "play --games N [--ai 0|1|2] [--mode standard|endless] [--difficulty easy|normal|hard]\n"
           "                    [--seed S] [--data-dir DIR] [--replays DIR]   the autoplayer plays N games; JSON lines\n"
           "      --games N        how many games to play, one after the other\n"
           "      --ai 0|1|2       the autoplayer: 0 one shot ahead, 1 and 2 look further ahead (default 2)\n"
           "      --mode M         standard (won at the goal line) or endless (default standard)\n"
           "      --difficulty D   easy, normal or hard: the starting speed (default normal)\n"
           "      --seed S         fix every random draw, so the same options give the same games\n"
           "      --data-dir DIR   keep the records in DIR (default: a scratch store, deleted afterwards)\n"
           "      --replays DIR    write each finished game's replay to DIR as game-N.qrp";
}

// Each step that can fail returns before any game is played. The exit status after the games
// depends on two things only: whether the finished games were stored and whether the wanted
// replays were written.
int PlayCommand::run(const std::vector<std::string>& args)
{
    std::string error;
    const std::optional<PlayOptions> options = PlayOptions::parse(args, error);
    if (!options) {
        std::cerr << "quillamo-sim play: " << error << "\nusage: quillamo-sim " << usage() << '\n';
        return 2;
    }
    // Declared before the lock, so on a return the lock is destroyed first and the directory after
    // it. It stays empty when --data-dir is given, and then nothing is deleted.
    std::optional<ScratchDirectory> scratch;
    if (options->dataDir.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "quillamo-sim play: cannot make a scratch directory for the records\n";
            return 1;
        }
    }
    engine::KeyValueStore::setDirectory(scratch ? scratch->path() : options->dataDir);
    if (!engine::KeyValueStore::getInstance().prepareDirectory(error)) {
        std::cerr << "quillamo-sim play: cannot keep the records in " << error << '\n';
        return 1;
    }
    // The same lock as the game's: a simulation on the player's records while a game
    // runs would count and delete what that game keeps.
    engine::DataFolderLock lock;
    // Only a lock held elsewhere stops the run; when no lock can be taken at all, the games are
    // played without one.
    if (lock.take(engine::KeyValueStore::getInstance().getFilePath(), error)
        == engine::DataFolderLock::State::TakenElsewhere) {
        std::cerr << "quillamo-sim play: " << error << '\n';
        return 1;
    }
    std::error_code made;
    // create_directories() returns false both for a folder that is already there and for a
    // failure. Only the error code tells them apart, so both are tested.
    if (!options->replaysDir.empty() && !std::filesystem::create_directories(options->replaysDir, made) && made) {
        std::cerr << "quillamo-sim play: cannot make " << options->replaysDir << ": " << made.message() << '\n';
        return 1;
    }
    if (options->seed) {
        SeedSource::fix(*options->seed);
    }
    // These settings are global and stay as they are for every game of the run, so they are set
    // once, before the first.
    DebugSetting::isAutoPlay = true;
    DebugSetting::autoPlayMode = options->ai;
    GlobalControlData::gameCondition = conditionOf(*options);

    // Installed after the setup, so only the games run under these handlers, and playGames() is
    // the one that looks for a raised signal between them.
    engine::QuitSignals::install();
    std::vector<Outcome> games;
    bool replaysKept = true;
    const double seconds = playGames(options->games, options->replaysDir, games, replaysKept);
    // The scratch directory goes only after the store has let go of its file.
    engine::KeyValueStore::getInstance().close();
    // Stopped from outside (a killed soak shard, Ctrl+C): nothing is left behind,
    // and the process ends by the signal that stopped it.
    if (engine::QuitSignals::raised()) {
        // Deleted by hand because a process ended by a signal runs no destructors, and the
        // directory would stay behind.
        scratch.reset();
        engine::QuitSignals::endByIt();
    }
    writeSummary(games, seconds);
    // Finished games played into a store that kept nothing are not a success.
    const auto unstored =
        std::count_if(games.begin(), games.end(), [](const Outcome& game) { return !game.capped && !game.stored; });
    // A game that hit the frame cap is left out of this count, whether it was stored or not.
    if (unstored > 0) {
        std::cerr << "quillamo-sim play: the records of " << unstored << " of " << games.size()
                  << " games could not be saved in " << engine::KeyValueStore::getInstance().getFilePath() << '\n';
        return 1;
    }
    // A replay that could not be written does not stop the run; it shows up only here, after all
    // games and the summary are out.
    return replaysKept ? 0 : 1;
}
