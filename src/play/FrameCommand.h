#pragma once

#include <cstdint>

class GameSession;

// One frame of a game as it was played: whether the game was in play, whether the
// player gave up, and the session's actions in the order they were asked for. It
// is taken below the controls, so a person's keys, touches and pad and the
// autoplayer's pad codes all come out as the same commands, and a game is its seed
// and its frames' commands. A plain 64-bit value, so that unchanged frames compare
// and store cheaply.
class FrameCommand {
public:
    enum class Action : std::uint8_t { None = 0, Left, Right, Catch, Shoot, Slide, Power };

    // Touch (a tap's walk across up to six columns and its catch or shot, a held
    // slide), the keyboard's six keys and the autoplayer's code make at most fifteen
    // actions in one frame; twenty leave room.
    static constexpr int MaxActions = 20;

    FrameCommand() = default;
    explicit FrameCommand(std::uint64_t value) : value_(value) {}

    std::uint64_t value() const { return value_; }
    // Whether the value is one this class makes: known actions, no gap, no stray bit.
    bool isValid() const;

    bool inPlay() const { return (value_ & inPlayBit) != 0; }
    bool retired() const { return (value_ & retiredBit) != 0; }
    void setInPlay() { value_ |= inPlayBit; }
    void setRetired() { value_ |= retiredBit; }

    // Past MaxActions an action is not kept (no frame of the game comes near it).
    void add(Action action);
    int count() const;
    Action at(int index) const;

    // Asks the session for the actions, in order, as the controls did.
    void apply(GameSession& session) const;

    bool operator==(const FrameCommand&) const = default;

private:
    static constexpr std::uint64_t inPlayBit = 1;
    static constexpr std::uint64_t retiredBit = 2;
    static constexpr int firstActionBit = 2;
    static constexpr int actionBits = 3;

    std::uint64_t value_ = 0;
};
