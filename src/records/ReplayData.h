#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "condition/GameCondition.h"
#include "records/Bytes.h"
#include "records/PlayData.h"

// A replay: one game as its seeds and its frames' commands, with the result the game
// recorded, so that it can be watched again and checked by playing it again. A file
// of our own (replays/ in the data folder), apart from the records' keys.
//
// A game is one or more segments. The first starts a new game from its seed, or,
// for a game resumed from a snapshot nobody recorded, from that snapshot. Each later
// segment is the game going on after a quit and a resume: the snapshot it resumed
// from and the fresh seed it took. The frames are runs of unchanged commands.
//
// The bytes, all little-endian: "QRPL", the format version (u16), the program's
// version, the condition, who played, the segments, the result when the game ended,
// and a CRC-32C of everything before it. read() takes nothing on trust: every count
// is bounded, every value checked, and false leaves `out` unchanged.
class ReplayData {
public:
    static constexpr std::uint16_t FormatVersion = 1;
    // A day of play, the most any game runs (the simulator's safety net).
    static constexpr long MaxFrames = 24L * 60 * 60 * 60;
    static constexpr std::size_t MaxSegments = 64;
    static constexpr std::size_t MaxVersionLength = 32;
    // Who played: a person, or the autoplayer in search mode 0, 1 or 2.
    static constexpr int Person = -1;

    struct Run {
        std::uint32_t frames = 0;
        std::uint64_t command = 0;
        bool operator==(const Run&) const = default;
    };

    struct Segment {
        std::uint32_t seed = 0;
        // Empty for a new game; else the snapshot's body and its checksum, as the
        // store gives them back.
        Bytes snapshot;
        std::vector<Run> runs;

        // One more frame: the last run grows when the command is unchanged.
        void add(std::uint64_t command);
        long frames() const;
        bool operator==(const Segment&) const = default;
    };

    struct Result {
        std::uint32_t score = 0;
        std::uint32_t lines = 0;
        float evaluation = 0.0f;
        std::string rank;
        // The whole record the game left in the rankings and the history, as stored.
        PlayData record;

        // The result as the rankings show a game that left `record`.
        static Result of(const PlayData& record);
        bool operator==(const Result&) const = default;
    };

    std::string programVersion;
    GameCondition condition;
    int player = Person;
    std::vector<Segment> segments;
    // Only a finished game has a result; a game in progress is kept without one.
    bool finished = false;
    Result result;

    long frames() const;

    Bytes write() const;
    // On false `why` says in a few words what is wrong.
    static bool read(const Bytes& bytes, ReplayData& out, std::string& why);

    bool operator==(const ReplayData&) const = default;
};
