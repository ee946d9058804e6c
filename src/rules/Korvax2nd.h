#pragma once

#include <cstdint>
#include <deque>

#include "rules/BlockBox.h"
#include "rules/Field.h"
#include "rules/PlayerBlock.h"

namespace Zemlo {

// The autoplayer of the developer mode. Once a frame it looks at the live board,
// box and player, never changing them: it tries moves out on copies of the board,
// spread over several frames so that no frame does more than `budget` trials,
// plans a short list of pad codes and hands them out one a frame, each followed
// by three idle frames.
class Korvax2nd {
public:
    // What the play scene carries out as if the player had pressed the control.
    enum class PadCode : std::int32_t {
        None = 0,
        Slide = 4,        // hold the slide control this frame
        Right = 0x100,    // one column right
        Left = 0x200,     // one column left
        Catch = 0x1000,   // catch from the player's column
        Shot = 0x2000,    // shoot the newest caught block into the player's column
        Wait = 0x10000,   // a pause inside a plan; handed out as None
    };

    enum class AiMode : std::int32_t {
        Single = 0,    // a trial is worth what it removes
        LookAhead = 1, // a trial is worth how many one-block follow-ups also remove something
    };

    // The planner's states, as stored codes.
    enum State : int {
        StateWait = 0x10,
        StateShotStart = 0x20,
        StateShotSearch = 0x21,
        StateShotDecision = 0x22,
        StateCatchStart = 0x30,
        StateCatchSearch = 0x31,
        StateCatchDecision = 0x32,
        StateGiveUp = 0x40,
        StateExecute = 0x80,
    };

    // Forgets the plan (not a pending slide request) and restarts the planner.
    // A budget below 1 counts as 1, so that the catch search always advances.
    void Init(AiMode mode, int budget);

    // The developer setting 0, 1 or 2: Init(Single, 1), Init(LookAhead, 1),
    // Init(LookAhead, 7); above 2 as 2, below 0 as LookAhead with budget 1.
    void InitFromSetting(int autoPlayMode);

    // One frame: the pad code the play scene carries out now.
    PadCode AutoPadd(const Field& field, const BlockBox& box, const PlayerBlock& player);

    // Whether the board is thin enough to ask for the next line early.
    static bool AiSlideChk(const Field& field);

    // The column to dump blocks into: the highest lowest block (3 on an empty grid).
    static int AiSearchUnder(const Field& field);

    // The column to catch from: the lowest block that is not a 7, below row 0.
    static int AiSearchUpper(const Field& field);

    // The code, then three Waits.
    void AiStackAdd(PadCode code);

    // The moves from one column to another.
    void AiStackAdd_Move(int from, int to);

    // The next planned code; None when the plan is used up.
    PadCode AiStackGet();

    // The worth of catching `count` blocks from column `catchColumn` and shooting
    // the last of them into `shotColumn`, tried on a copy of the board.
    int AutoCatchSchRecursive(const Field& field, int catchColumn, int shotColumn, int depth, int count) const;

    int getState() const { return state; }
    AiMode getMode() const { return mode; }
    int getBudget() const { return budget; }

private:
    static constexpr int Columns = 7;
    static constexpr int MaxCatch = 3;

    void AutoWait(const BlockBox& box);
    void AutoShotStart();
    void AutoShotSch(const Field& field, const PlayerBlock& player);
    void AutoShot(const PlayerBlock& player);
    void AutoCatchStart(int count);
    void AutoCatchSch(const Field& field, const BlockBox& box);
    void AutoCatch(const PlayerBlock& player);
    void AutoGiveup(const Field& field, const BlockBox& box, const PlayerBlock& player);
    PadCode AutoExec();

    std::deque<PadCode> actions;
    std::deque<PadCode> slideCodes;
    int state = 0;
    int best = 0;
    int bestCatch = -1;
    int bestShot = -1;
    int catchColumn = 0;
    int shotColumn = 0;
    int catchCount = 1;
    int budget = 1;
    AiMode mode = AiMode::Single;
};

} // namespace Zemlo
