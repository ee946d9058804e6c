#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "PlayerScreen.h"
#include "XServerClock.h"
#include "platform/host/FrameReport.h"

// The player's view, measured: the real game in a real window with the ads on,
// walked through its screens by a script, each frame's work (without its sleep),
// the process's CPU time, the X server's and resident memory taken per screen.
class PlayerRun {
public:
    explicit PlayerRun(std::vector<PlayerScreen> screens);

    // The host script that walks the screens, ending with quit; with `shots` set,
    // each screen's last frame is also saved there as a PNG to be looked at.
    std::string script(const std::string& shots) const;
    // The frames of the screen of that name: its first and its last.
    std::pair<long, long> framesOf(const std::string& name) const;
    // The host's frame hook.
    void onFrame(const engine::FrameReport& report);
    // One JSON object: every screen's figures and the run's peak memory.
    std::string json() const;

private:
    // What a screen took, frame by frame.
    struct Figures {
        std::vector<double> workSeconds;
        double worstSeconds = 0.0;
        long worstFrame = 0;  // the walk's frame number of the longest work, to find it in a trace
        long intervals = 0;  // frame-to-frame intervals timed, the start-up before frame 1 not among them
        double wallSeconds = 0.0;
        double cpuSeconds = 0.0;
        long peakRssKb = 0;
        double xStartSeconds = -1.0;  // the X server's CPU time when the screen began
        double xEndSeconds = 0.0;
        long framesWithCard = 0;
        long framesWithBanner = 0;
        std::string scene;  // the scene showing at its last frame
    };

    Figures* figuresAt(long frame);
    // Resident memory is read every few frames and at each screen's first, outside
    // the time measured: the bench must not weigh on what it measures.
    void sampleMemory(Figures& screen, long frame);

    std::vector<PlayerScreen> screens_;
    std::vector<Figures> figures_;
    std::chrono::steady_clock::time_point lastWall_;
    double lastCpu_ = 0.0;
    XServerClock xServer_;
    Figures* current_ = nullptr;
    double firstFrameSeconds_ = 0.0;
};
