#pragma once

#include <cstdint>

#include "rules/PlayCommand.h"

// One frame of a game as a replay keeps it: whether the game was in play, whether
// the player gave up, and the command the session was handed (GameSession::play).
// Keys, touches, the pad and the autoplayer all come down to that one command, so a
// game is its seed and its frames' commands. A plain 64-bit value, so that
// unchanged frames compare and store cheaply:
//   bit 0 in play, bit 1 given up, bits 2-6 the move (five-bit two's complement), bit 7 catch,
//   bit 8 shoot, bit 9 slide, bit 10 power; no other bit is ever set.
class FrameCommand {
public:
    // A frame's moves beyond the board's width change nothing more (the player stops
    // at the edge), so a move is kept within what five bits hold.
    static constexpr int MaxMove = 15;

    FrameCommand() = default;
    explicit FrameCommand(std::uint64_t value) : value_(value) {}

    std::uint64_t value() const { return value_; }
    // Whether the value is one this class makes: no stray bit.
    bool isValid() const;

    bool inPlay() const { return (value_ & inPlayBit) != 0; }
    bool retired() const { return (value_ & retiredBit) != 0; }
    void setInPlay() { value_ |= inPlayBit; }
    void setRetired() { value_ |= retiredBit; }

    // The frame's command, once a frame; the pause is the scene's and not kept.
    void take(const PlayCommand& command);
    PlayCommand command() const;

    bool operator==(const FrameCommand&) const = default;

private:
    static constexpr std::uint64_t inPlayBit = 1;
    static constexpr std::uint64_t retiredBit = 2;
    static constexpr int moveShift = 2;
    static constexpr std::uint64_t moveMask = 31;
    static constexpr std::uint64_t catchBit = 1 << 7;
    static constexpr std::uint64_t shootBit = 1 << 8;
    static constexpr std::uint64_t slideBit = 1 << 9;
    static constexpr std::uint64_t powerBit = 1 << 10;
    static constexpr std::uint64_t flagBits = inPlayBit | retiredBit;
    static constexpr std::uint64_t commandBits = (moveMask << moveShift) | catchBit | shootBit | slideBit | powerBit;

    std::uint64_t value_ = 0;
};
