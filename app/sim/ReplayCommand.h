#pragma once

#include <string>
#include <vector>

// `quillamo-sim replay FILE`: plays a replay again headless and prints one JSON
// object: its condition, who played, its seeds, the recorded and the re-played
// score, lines, rank and evaluation, and "verified", true only when they agree.
// Exit 0 verified, 1 re-played to another result, 2 for a file that is no replay
// (one line on standard error saying why).
class ReplayCommand {
public:
    static int run(const std::vector<std::string>& args);
    static const char* usage();
};
