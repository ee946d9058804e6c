// The built programs as a user runs them: how long `quillamo --headless` takes to
// its first drawn frame, and how fast and how big `quillamo-sim play` is over a
// hundred autoplayed games on one core. Each runs as a child process, timed on the
// wall clock; its peak memory comes from the kernel's accounting of the child.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ChildRun {
    bool ok = false;
    double seconds = 0.0;
    double maxRssMegabytes = 0.0;
};

// A private directory for the child's records and output, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillamo-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string dir;
};

// Runs a program with its standard output in `outputFile`, pinned to the first
// core it may use when `oneCore` is set.
ChildRun runChild(const std::vector<std::string>& argv, const std::string& outputFile, bool oneCore)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &cores)) {
        ++first;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (oneCore) {
            CPU_ZERO(&cores);
            CPU_SET(first, &cores);
            sched_setaffinity(0, sizeof cores, &cores);
        }
        if (std::freopen(outputFile.c_str(), "w", stdout) != nullptr) {
            execv(args[0], args.data());
        }
        _exit(127);
    }
    ChildRun run;
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.maxRssMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel counts kB
    }
    return run;
}

std::string lastLine(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    std::string last;
    while (std::getline(in, line)) {
        last = line;
    }
    return last;
}

// A number of the summary line, which `quillamo-sim play` writes as "key":value.
double summaryNumber(const std::string& summary, const std::string& key)
{
    const std::string marker = "\"" + key + "\":";
    const std::size_t at = summary.find(marker);
    return at == std::string::npos ? 0.0 : std::strtod(summary.c_str() + at + marker.size(), nullptr);
}

// From exec to the first frame drawn: the host starts SDL, loads the game scene's
// images and fonts, runs one frame, draws it and writes it out as a PNG.
void StartupToFirstDrawnFrame(benchmark::State& state)
{
    const ScratchFolder scratch;
    const std::vector<std::string> argv = {QUILLAMO_BINARY_DIR "/quillamo", "--headless", "--frames", "1",
                                           "--data-dir", scratch.dir, "--screenshot", scratch.dir + "/first.png"};
    std::vector<double> seconds;
    double rss = 0.0;
    for (auto _ : state) {
        const ChildRun run = runChild(argv, scratch.dir + "/out.txt", true);
        if (!run.ok) {
            state.SkipWithError("quillamo --headless failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds.push_back(run.seconds);
        rss = std::max(rss, run.maxRssMegabytes);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000.0;
    state.counters["worst_ms"] = seconds.back() * 1000.0;
    state.counters["peak_rss_MB"] = rss;
}
BENCHMARK(StartupToFirstDrawnFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A hundred standard games of the strongest autoplayer with a fixed seed, on one
// core, drawing off: game frames per second of the whole run (scene set-up
// included), the worst frame's logic, and the peak memory of the process.
void SimPlayHundredGames(benchmark::State& state)
{
    const ScratchFolder scratch;
    const std::string output = scratch.dir + "/games.jsonl";
    const std::vector<std::string> argv = {QUILLAMO_BINARY_DIR "/quillamo-sim", "play", "--games", "100",
                                           "--ai", "2", "--seed", "1"};
    for (auto _ : state) {
        const ChildRun run = runChild(argv, output, true);
        const std::string summary = lastLine(output);
        if (!run.ok || summary.find("\"summary\":true") == std::string::npos) {
            state.SkipWithError("quillamo-sim play failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        const double frames = summaryNumber(summary, "totalFrames");
        state.counters["games"] = summaryNumber(summary, "games");
        state.counters["frames"] = frames;
        state.counters["frames_per_s"] = frames / run.seconds;
        state.counters["worst_frame_us"] = summaryNumber(summary, "worstFrameUs");
        state.counters["peak_rss_MB"] = run.maxRssMegabytes;
    }
}
BENCHMARK(SimPlayHundredGames)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
