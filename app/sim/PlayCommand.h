#pragma once

#include <string>
#include <vector>

// `quillamo-sim play --games N [--ai 0|1|2] [--mode standard|endless]
// [--difficulty easy|normal|hard] [--seed S] [--data-dir DIR]`: the autoplayer
// plays N real games through the game scene on the headless engine. One JSON line
// per game, then one summary line with the timing. The games keep their records in
// DIR, as played games do; without it in a scratch store that is deleted
// afterwards, so the player's own records are never touched.
class PlayCommand {
public:
    // The arguments after the command's name. 0 on success, 2 for a usage error,
    // 1 when no store could be made.
    static int run(const std::vector<std::string>& args);
    static const char* usage();
};
