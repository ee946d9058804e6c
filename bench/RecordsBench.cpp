#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "condition/GlobalControlData.h"
#include "platform/store/KeyValueStore.h"
#include "play/GameEndRecords.h"
#include "play/GameSession.h"
#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/SaveData.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"

namespace {

// A private store on the real file system for the length of one benchmark: every
// save here is a real, synced SQLite commit.
class ScratchStore {
public:
    ScratchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillamo-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        engine::KeyValueStore::setDirectory(dir);
    }
    ~ScratchStore()
    {
        engine::KeyValueStore::getInstance().close();
        std::filesystem::remove_all(dir);
    }

private:
    std::string dir;
};

PlayData finishedGame(std::uint32_t points)
{
    PlayData game;
    game.totalScore = points;
    game.totalLine = 80;
    game.AddShaveBlock(3, 120);
    game.AddMultiShave(4, 9);
    game.AddMultiShaveTop(4);
    game.AddChainTop(5);
    game.playCount = 1;
    return game;
}

// One protected record written and flushed: the unit of every store's cost. Each
// save is another game, since SQLite skips rewriting a value with the same bytes.
void SaveDataSave(benchmark::State& state)
{
    const ScratchStore store;
    std::uint32_t points = 0;
    for (auto _ : state) {
        Bytes body = {0xF0, 0x01, 0xB0};
        finishedGame(points += 100).SaveToMemory(body);
        body.push_back(0xFF);
        benchmark::DoNotOptimize(SaveData::Save("STANDARD_RANKING_0", body));
    }
}
BENCHMARK(SaveDataSave)->Unit(benchmark::kMicrosecond);

// What the end of a standard game costs the frame that records it: the totals, ten
// history slots and ten ranking places, each read and rewritten, and the snapshot
// the game left when it was paused removed. The ranking is full of better games,
// so every game rewrites all ten places as in a long-played store.
void GameEndBookkeeping(benchmark::State& state)
{
    const ScratchStore store;
    GlobalControlData::gameCondition =
        GameCondition{GameMode::STANDARD, GameDifficulty::NORMAL, ConditionType::NONE, 0, ConditionType::NONE, 0};
    for (std::uint32_t place = 0; place < ScoreData::Entries; ++place) {
        ScoreData::setRankingData(GameMode::STANDARD, place, finishedGame(1000000 - place));
    }
    const SuspendData::State paused;
    GameSession session;
    std::uint32_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SuspendData::Save(paused);
        session.playData = finishedGame(points += 100);
        session.score.points = static_cast<int>(points);
        state.ResumeTiming();
        GameEndRecords::record(session);
    }
}
BENCHMARK(GameEndBookkeeping)->Unit(benchmark::kMillisecond);

// Pausing writes a snapshot; resuming reads it back into a scene.
void SuspendSaveLoad(benchmark::State& state)
{
    const ScratchStore store;
    SuspendData::State scene;
    scene.playData = finishedGame(5000);
    for (auto _ : state) {
        SuspendData::Save(scene);
        benchmark::DoNotOptimize(SuspendData::Load(scene.gameCondition.gameMode, scene));
    }
}
BENCHMARK(SuspendSaveLoad)->Unit(benchmark::kMicrosecond);

} // namespace
