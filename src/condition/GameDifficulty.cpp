/*
 * Turns a difficulty into its display name and its starting level, tolerating numbers outside the
 * enumeration.
 */
#include "condition/GameDifficulty.h"

#include "condition/DisplayNameTable.h"

const char* gameDifficultyName(const GameDifficulty difficulty)
{
    static constexpr const char* names[] = {"EASY", "NORMAL", "HARD", "NIGHTMARE"};
    return lookupDisplayName(names, static_cast<std::int32_t>(difficulty));
}

int startingLevel(const GameDifficulty difficulty)
{
    // Without a default case, compilers that warn about unhandled enumerators can point out a new
    // one. A value such as 7 matches nothing and reaches the return below.
    switch (difficulty) {
    case GameDifficulty::EASY: return 1;
    case GameDifficulty::NORMAL: return 11;
    case GameDifficulty::HARD: return 16;
    case GameDifficulty::NIGHTMARE: return 21;
    }
    return 1;
}
