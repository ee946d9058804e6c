// The built programs as a user runs them: how long `quillamo --headless` takes to
// its first drawn frame, and how fast and how big `quillamo-sim play` is over a
// hundred autoplayed games on one core. Each runs as a child process, timed on the
// wall clock; its peak memory is the kernel's high-water mark of its resident set.
#include <benchmark/benchmark.h>

#include <fcntl.h>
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
#include <thread>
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

// The peak resident memory of a running process, in MB (0 once it is gone). The
// kernel keeps it per address space, so unlike the child's rusage it does not
// start from the size of the benchmark process that forked it.
double peakMemoryMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;  // kB
        }
    }
    return 0.0;
}

// Runs a program with its standard output in `outputFile`, pinned to the first
// core it may use when `oneCore` is set. With `watchMemory` the parent looks at the
// child's peak memory every 10 ms from its exec until it ends (it only grows, so
// the last look holds the peak); before the exec the child is still a copy of the
// benchmark process.
ChildRun runChild(const std::vector<std::string>& argv, const std::string& outputFile, bool oneCore,
                  bool watchMemory = false)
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

    // The write end closes on exec: reading it to its end waits for the exec.
    int execSignal[2] = {-1, -1};
    if (pipe2(execSignal, O_CLOEXEC) != 0) {
        return {};
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(execSignal[0]);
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
    close(execSignal[1]);
    char ignored = 0;
    while (read(execSignal[0], &ignored, 1) > 0) {
    }
    close(execSignal[0]);
    ChildRun run;
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    while (child > 0 && watchMemory && (ended = wait4(child, &status, WNOHANG, &usage)) == 0) {
        run.maxRssMegabytes = std::max(run.maxRssMegabytes, peakMemoryMegabytes(child));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (child > 0 && !watchMemory) {
        ended = wait4(child, &status, 0, &usage);
    }
    if (ended == child) {
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

// From exec to the end of the first frame: the host starts SDL, loads the game
// scene's images and fonts and runs one frame. The headless host draws a frame only
// to write it out, so the drawn variant also pays for encoding a 1080 × 1920 PNG;
// the first drawn frame itself lies between the two.
void StartupToFirstFrame(benchmark::State& state, const bool drawn)
{
    const ScratchFolder scratch;
    std::vector<std::string> argv = {QUILLAMO_BINARY_DIR "/quillamo", "--headless", "--frames", "1", "--data-dir",
                                     scratch.dir};
    if (drawn) {
        argv.insert(argv.end(), {"--screenshot", scratch.dir + "/first.png"});
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        const ChildRun run = runChild(argv, scratch.dir + "/out.txt", true);
        if (!run.ok) {
            state.SkipWithError("quillamo --headless failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds.push_back(run.seconds);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000.0;
    state.counters["worst_ms"] = seconds.back() * 1000.0;
}
BENCHMARK_CAPTURE(StartupToFirstFrame, not_drawn, false)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupToFirstFrame, drawn_and_saved_as_png, true)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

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
        const ChildRun run = runChild(argv, output, true, true);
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
