#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "condition/GameDifficulty.h"
#include "condition/GameMode.h"

// The options of `quillamo-sim play`.
struct PlayOptions {
    int games = 0;
    int ai = 2;
    GameMode mode = GameMode::STANDARD;
    GameDifficulty difficulty = GameDifficulty::NORMAL;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    // Where each game's replay goes (game-N.qrp), when given.
    std::string replaysDir;

    // The arguments after "play", or nothing and `error` saying which one is wrong.
    // --games is required.
    static std::optional<PlayOptions> parse(const std::vector<std::string>& args, std::string& error);
};
