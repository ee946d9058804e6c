#pragma once

#include <string>
#include <utility>

#include "ui/Text.h"

// The tips of the home screen's hint panel. They are handed out in runs: each run
// shows every tip once in a fresh random order, so a tip repeats only across the
// boundary of two runs.
class TipsResource {
public:
    using Tip = std::pair<std::string, std::string>; // title, text
    using BilingualTip = std::pair<Text, Text>;      // title, text in both languages

    static constexpr int count = 16;

    // The next tip of the current run, in the current language; starts a new
    // shuffled run when one is spent.
    static Tip get();

    // How many tips of the current run have been handed out; -1 before the first.
    static int position();
};
