/*
 * Plays a recorded replay on a GameSession of its own. The constructor enters the first segment;
 * each step() then takes one command from nextCommand(), which walks the segments and their runs
 * and enters a later segment when its first command is asked for. run() repeats step() until that
 * returns false. The replay is held by reference, so it must outlive this object.
 */
#include "play/ReplaySession.h"

#include "play/GameEndRecords.h"
#include "records/SuspendData.h"

bool ReplaySession::check(const ReplayData& replay, std::string& why)
{
    for (const ReplayData::Segment& segment : replay.segments) {
        for (const ReplayData::Run& run : segment.runs) {
            if (!FrameCommand(run.command).isValid()) {
                why = "a frame holds a command the game does not make";
                return false;
            }
        }
    }
    return true;
}

ReplaySession::ReplaySession(const ReplayData& replay) : replay_(replay), frames_(replay.frames())
{
    enterSegment();
}

// As the game scene starts: a fresh session, its seed, then a new game or the
// snapshot it resumed from.
void ReplaySession::enterSegment()
{
    entered_ = true;
    ++starts_;
    startFrame_ = frame_;
    const ReplayData::Segment& segment = replay_.segments[segment_];
    SuspendData::State state;
    const bool resumed = !segment.snapshot.empty() && SuspendData::read(segment.snapshot, state);
    // This must come before the session is replaced below: the state the earlier frames led to is
    // sealed and compared with the stored snapshot. The first segment has no frames before it, so
    // it is exempt.
    if (segment_ > 0 && (!resumed || SuspendData::sealed(session_.snapshot()) != segment.snapshot)) {
        consistent_ = false;
    }
    session_ = GameSession{};
    session_.initProc();
    session_.seedLines(segment.seed);
    if (resumed) {
        session_.restore(state);
    } else {
        session_.startNewGame(replay_.condition);
    }
    session_.finishStart();
}

bool ReplaySession::nextCommand(std::uint64_t& command)
{
    while (segment_ < replay_.segments.size()) {
        if (!entered_) {
            enterSegment();
        }
        const std::vector<ReplayData::Run>& runs = replay_.segments[segment_].runs;
        if (run_ < runs.size()) {
            command = runs[run_].command;
            // A run of 3 frames hands out its command three times: inRun_ reaches 3 on the third
            // call, and the next call reads the following run.
            if (++inRun_ >= runs[run_].frames) {
                ++run_;
                inRun_ = 0;
            }
            return true;
        }
        // The segment is left on the call after its last frame, so step() has resolved that frame
        // by the time enterSegment() compares snapshots.
        ++segment_;
        run_ = 0;
        inRun_ = 0;
        entered_ = false;
    }
    return false;
}

// One frame in the order of the game scene's: the end test and the input only in
// play, the resolution always.
bool ReplaySession::step()
{
    std::uint64_t value = 0;
    if (ended_ || !nextCommand(value)) {
        return false;
    }
    const FrameCommand command(value);
    session_.phase = command.inPlay() ? GamePhase::Main : GamePhase::Ready;
    session_.beginFrame();
    if (command.inPlay()) {
        if (command.retired()) {
            session_.giveUp();
        }
        const GameSession::Ending ending = session_.judgeEnd();
        // The frame that ends the game plays no command but is still resolved and counted.
        if (ending != GameSession::Ending::None) {
            session_.phase = ending == GameSession::Ending::Cleared ? GamePhase::Clear : GamePhase::Failed;
            ended_ = true;
        } else {
            session_.play(command.command());
        }
    }
    session_.resolve();
    last_ = command;
    ++frame_;
    return true;
}

void ReplaySession::run()
{
    while (step()) {
    }
}

ReplayData::Result ReplaySession::result() const
{
    // Settling a copy keeps repeated calls from adding the end's counters twice.
    GameSession settled = session_;
    GameEndRecords::settle(settled);
    return ReplayData::Result::of(settled.playData);
}
