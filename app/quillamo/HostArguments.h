#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop host's command line.
struct HostArguments {
    std::string dataDir;
    std::optional<float> scale;
    bool fullscreen = false;
    bool headless = false;
    long frames = 0;
    std::string script;
    std::string screenshot;
    std::optional<std::uint32_t> seed;
    bool help = false;

    // The arguments after the program name, or nothing and `error` saying which one
    // is wrong.
    static std::optional<HostArguments> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};
