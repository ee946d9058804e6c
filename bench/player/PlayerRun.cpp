/*
 * Measures what each screen of a scripted walk costs in time, processor use and memory. The
 * screens follow each other in list order, each for its own number of frames, and the script text,
 * the frame ranges and the per-frame bookkeeping all sum those same counts, so they agree on where
 * a screen begins. The frame hook adds each interval to the figures of the screen the frame
 * belongs to, and the JSON turns those totals into rates and shares, so it is worth asking for
 * only once frames have been reported.
 */
#include "PlayerRun.h"
#include "Quantile.h"

#include <cxxabi.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "ads/AdvertiseManager.h"
#include "platform/host/Director.h"
#include "platform/scene/Scene.h"

namespace {

// CPU time of all threads together, so a share worked out from it can exceed one core.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    // The kernel counts in pages: with 4096-byte pages, 25600 resident pages make 25600 * 4 =
    // 102400 KB. An unreadable file leaves 0, which cannot raise a peak.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string sceneName()
{
    const engine::Scene* scene = engine::Director::getInstance().runningScene();
    if (scene == nullptr) {
        return "-";
    }
    int status = 0;
    // The demangled name is allocated with malloc, hence free as the deleter. The returned string
    // copies the text before the buffer goes.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(*scene).name();
}

}  // namespace

// The figures get their full size here and must not be resized later, because current_ points into
// them. Members initialise in declaration order, so screens_ has to be declared before figures_.
PlayerRun::PlayerRun(std::vector<PlayerScreen> screens)
    : screens_(std::move(screens)), figures_(screens_.size()), lastWall_(std::chrono::steady_clock::now()), lastCpu_(processCpuSeconds())
{
}

std::string PlayerRun::script(const std::string& shots) const
{
    std::ostringstream out;
    long start = 0;
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        const PlayerScreen& screen = screens_[i];
        if (!shots.empty()) {
            // Without a shotAt of its own, a screen is pictured at its last offset: for screens of
            // 100 and 50 frames the numbers are 99 and 149, and the quit comes at 150.
            out << start + (screen.shotAt >= 0 ? screen.shotAt : screen.frames - 1) << " screenshot " << shots << '/' << i + 1 << ".png\n";
        }
        for (const PlayerScreen::Cue& cue : screen.cues) {
            out << start + cue.offset << ' ' << cue.event << '\n';
        }
        start += screen.frames;
    }
    out << start << " quit\n";
    return out.str();
}

// Both ends are inclusive and count from 1: after a screen of 100 frames, one of 50 gives {101,
// 150}. If a name occurs twice, the first screen wins.
std::pair<long, long> PlayerRun::framesOf(const std::string& name) const
{
    long start = 0;
    for (const PlayerScreen& screen : screens_) {
        if (screen.name == name) {
            return {start + 1, start + screen.frames};
        }
        start += screen.frames;
    }
    // An unknown name gives an empty range, its end before its start.
    return {0, -1};
}

PlayerRun::Figures* PlayerRun::figuresAt(long frame)
{
    long start = 0;
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        start += screens_[i].frames;
        if (frame <= start) {
            return &figures_[i];
        }
    }
    // Frames past the end of the walk belong to no screen, and the hook records nothing for them.
    return nullptr;
}

void PlayerRun::sampleMemory(Figures& screen, long frame)
{
    constexpr long every = 30;
    // A screen's first frame is sampled too, so even one shorter than 30 frames has a reading.
    // This relies on current_ still naming the previous screen when the hook calls here.
    if (frame % every == 0 || &screen != current_) {
        screen.peakRssKb = std::max(screen.peakRssKb, residentKb());
    }
}

// Charges the time since the previous call to this frame's screen, so it has to be called once a
// frame, in order.
void PlayerRun::onFrame(const engine::FrameReport& report)
{
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = processCpuSeconds();
    Figures* screen = figuresAt(report.frame);
    if (screen != nullptr) {
        if (screen != current_) {
            // One reading closes the previous screen and opens this one, so no X server time falls
            // between them.
            const double x = xServer_.cpuSeconds();
            if (current_ != nullptr) {
                current_->xEndSeconds = x;
            }
            screen->xStartSeconds = x;
        }
        // The first frame carries the start-up (its time since the program began, the
        // first pictures and fonts): it is reported apart, not as a frame. A
        // screenshot for the pictures of the walk is the bench's own time.
        if (report.frame == 1) {
            firstFrameSeconds_ = report.workSeconds;
        } else {
            if (report.workSeconds > screen->worstSeconds) {
                screen->worstSeconds = report.workSeconds;
                screen->worstFrame = report.frame;
            }
            screen->workSeconds.push_back(report.workSeconds);
            ++screen->intervals;
            screen->wallSeconds += std::chrono::duration<double>(wall - lastWall_).count() - report.screenshotSeconds;
            screen->cpuSeconds += cpu - lastCpu_ - report.screenshotSeconds;
        }
        sampleMemory(*screen, report.frame);
        const HouseAdsScreen::State ads = AdvertiseManager::getAdParent()->state();
        screen->framesWithCard += ads.interstitial.open ? 1 : 0;
        screen->framesWithBanner += ads.banner.visible ? 1 : 0;
        screen->scene = sceneName();
        current_ = screen;
    }
    // What this hook spent (the memory read above all) is no screen's work: the next
    // CPU interval starts after it. The wall's does not: the frame clock keeps its
    // deadlines through the hook and takes its time back from the next sleep, so a
    // wall interval that left it out would make the frames look faster than 60 a second.
    lastWall_ = wall;
    lastCpu_ = processCpuSeconds();
}

std::string PlayerRun::json() const
{
    const double xNow = xServer_.cpuSeconds();
    std::ostringstream out;
    out << "{\"screens\": [";
    const char* separator = "";
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        const Figures& screen = figures_[i];
        const auto frames = static_cast<double>(screen.workSeconds.size());
        // The floor keeps the divisions below finite for a screen that has no measured interval.
        const double wall = std::max(screen.wallSeconds, 1e-9);
        out << separator << "\n  {\"name\": \"" << screens_[i].name << "\", \"scene\": \"" << screen.scene
            << "\", \"frames\": " << screen.workSeconds.size() << ", \"fps\": " << static_cast<double>(screen.intervals) / wall
            << ", \"work_median_ms\": " << quantile(screen.workSeconds, 0.5) * 1e3
            << ", \"work_p99_ms\": " << quantile(screen.workSeconds, 0.99) * 1e3
            << ", \"work_worst_ms\": " << quantile(screen.workSeconds, 1.0) * 1e3
            << ", \"worst_frame\": " << screen.worstFrame << ", \"frames_over_a_frame\": "
            << std::count_if(screen.workSeconds.begin(), screen.workSeconds.end(), [](double s) { return s > 1.0 / 60.0; })
            << ", \"core_share\": " << screen.cpuSeconds / wall;
        if (xServer_.found() && screen.xStartSeconds >= 0.0) {
            // The end is written only when the next screen begins, so the screen entered last is
            // measured up to now.
            const double xEnd = &screen == current_ ? xNow : screen.xEndSeconds;
            out << ", \"x_share\": " << (xEnd - screen.xStartSeconds) / wall;
        }
        out << ", \"peak_rss_MB\": " << screen.peakRssKb / 1024.0
            << ", \"card_share\": " << static_cast<double>(screen.framesWithCard) / std::max(frames, 1.0)
            << ", \"banner_share\": " << static_cast<double>(screen.framesWithBanner) / std::max(frames, 1.0) << "}";
        separator = ",";
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This peak is the kernel's own for the whole process, start-up included; the screens' peaks
    // are samples and can miss a short spike.
    out << "\n], \"first_frame_ms\": " << firstFrameSeconds_ * 1e3
        << ", \"peak_rss_MB\": " << static_cast<double>(usage.ru_maxrss) / 1024.0 << "}\n";
    return out.str();
}
