#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/Language.h"
#include "rules/CalendarDay.h"

// The desktop host's command line.
struct HostArguments {
    std::string dataDir;
    std::optional<float> scale;
    std::optional<bool> fullscreen;  // --fullscreen or --windowed; unset: as last time
    bool headless = false;
    long frames = 0;
    std::string script;
    std::string screenshot;
    std::string audioOut;
    std::string replay;
    std::optional<std::uint32_t> seed;
    std::optional<Language::ID> language;
    // The daily challenge's today, fixed for scripted runs.
    std::optional<CalendarDay> date;
    bool noAds = false;
    bool fullRedraw = false;
    bool checkDamage = false;
    bool help = false;
    bool version = false;

    // The arguments after the program name, or nothing and `error` saying which one
    // is wrong.
    static std::optional<HostArguments> parse(const std::vector<std::string>& args, std::string& error);
    // The synopsis; options() has a line for each option.
    static const char* usage();
    static const char* options();
};
