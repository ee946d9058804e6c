#pragma once

#include <cstddef>
#include <string>

#include "play/FrameCommand.h"
#include "play/GameSession.h"
#include "records/ReplayData.h"

// A replay played again on a session of its own, frame by frame as the game scene
// ran the game: the same start from the same seed, the same resume after each quit,
// the same commands in the same frames. The checker runs it to the end and compares
// the result; the viewer steps it and draws its session.
class ReplaySession {
public:
    // Whether every frame's command is one the game makes; false with `why` for a
    // replay that was changed into commands no player could give.
    static bool check(const ReplayData& replay, std::string& why);

    // The replay must have passed check().
    explicit ReplaySession(const ReplayData& replay);

    // Plays one frame; false (and nothing changes) once the replay has no frame left
    // or the game has ended.
    bool step();
    // Plays on to the end of the replay.
    void run();

    long frame() const { return frame_; }
    long frames() const { return frames_; }
    bool ended() const { return ended_; }
    // False when a resumed part starts from a snapshot that the frames before it did
    // not lead to: the replay was changed.
    bool consistent() const { return consistent_; }
    // The command of the frame played last.
    FrameCommand lastCommand() const { return last_; }
    // Rises by one each time the session starts again (a new game, each resume): a
    // view of the board then begins anew.
    int starts() const { return starts_; }
    // The frame the part of the game in play began at: 0, or the frame a resume
    // started on.
    long startFrame() const { return startFrame_; }

    GameSession& session() { return session_; }
    const GameSession& session() const { return session_; }
    // The game's result, with the counters its end adds; only meaningful once ended.
    ReplayData::Result result() const;

private:
    bool nextCommand(std::uint64_t& command);
    void enterSegment();

    const ReplayData& replay_;
    GameSession session_;
    std::size_t segment_ = 0;
    std::size_t run_ = 0;
    std::uint32_t inRun_ = 0;
    bool entered_ = false;
    long frame_ = 0;
    long frames_ = 0;
    bool ended_ = false;
    bool consistent_ = true;
    int starts_ = 0;
    long startFrame_ = 0;
    FrameCommand last_;
};
