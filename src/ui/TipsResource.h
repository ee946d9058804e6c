#pragma once

#include <string>
#include <utility>

// The tips of the home screen's hint panel. They are handed out in runs: each run
// shows every tip once in a fresh random order, so a tip repeats only across the
// boundary of two runs.
class TipsResource {
public:
    using Tip = std::pair<std::string, std::string>; // title, text

    static constexpr int count = 16;

    // The next tip of the current run; starts a new shuffled run when one is spent.
    static Tip get();

    // How many tips of the current run have been handed out; -1 before the first.
    static int position();
};
