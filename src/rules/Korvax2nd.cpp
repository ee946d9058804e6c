/*
 * Chooses pad codes by trying shots and catches on copies of the board and scoring what then comes
 * off. AutoPadd serves queued slide codes first, then the slide check, and only then runs one
 * planner state. The planner tries the held block in each column, then catches of one, two and
 * three blocks, and falls back to AutoGiveup. The chosen plan goes into actions, which AutoExec
 * empties before planning restarts. The best scores and columns carry a search across frames, so
 * each search must begin at its start step, which resets them.
 */
#include "rules/Korvax2nd.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Zemlo {

namespace {

constexpr int IdleFramesAfterCode = 3;
constexpr int SlideLeadFrames = 30;
constexpr int SlideHoldFrames = 62;
constexpr int SlideTailFrames = 30;
constexpr int MiddleColumn = 3;

// How much a trial move removes, with dropped blocks worth twice as much.
int removalWorth(Field& trial)
{
    // Erasing comes first because it can cut blocks off from row 0, which blkFall then finds.
    // Three erased and two dropped give 3 + 2 * 2 = 7.
    const int erased = trial.blkShave().size();
    const int dropped = trial.blkFall().size();
    return erased + 2 * dropped;
}

int blocksInRow(const Field& field, const int row)
{
    int count = 0;
    for (int column = 0; column < field.getWidth(); ++column) {
        count += field.get(column, row).number >= 1;
    }
    return count;
}

} // namespace

void Korvax2nd::Init(const AiMode newMode, const int newBudget)
{
    actions.clear();
    // 0 is none of the named states, so the first planner frame takes the default branch and only
    // moves on to StateWait.
    state = 0;
    mode = newMode;
    budget = std::max(newBudget, 1);
}

void Korvax2nd::InitFromSetting(const int autoPlayMode)
{
    Init(autoPlayMode == 0 ? AiMode::Single : AiMode::LookAhead, autoPlayMode >= 2 ? 7 : 1);
}

Korvax2nd::PadCode Korvax2nd::AutoPadd(const Field& field, const BlockBox& box, const PlayerBlock& player)
{
    if (!slideCodes.empty()) {
        const PadCode code = slideCodes.front();
        slideCodes.pop_front();
        return code;
    }
    // Checked before the planner, so a slide can interrupt a plan halfway. The rest of the plan
    // stays in actions and resumes after this frame and the 122 queued ones.
    if (AiSlideChk(field)) {
        slideCodes.insert(slideCodes.end(), SlideLeadFrames, PadCode::None);
        slideCodes.insert(slideCodes.end(), SlideHoldFrames, PadCode::Slide);
        slideCodes.insert(slideCodes.end(), SlideTailFrames, PadCode::None);
        return PadCode::None;
    }
    switch (state) {
    case StateWait: AutoWait(box); break;
    case StateShotStart: AutoShotStart(); break;
    case StateShotSearch: AutoShotSch(field, player); break;
    case StateShotDecision: AutoShot(player); break;
    case StateCatchStart: AutoCatchStart(1); break;
    case StateCatchSearch: AutoCatchSch(field, box); break;
    case StateCatchDecision: AutoCatch(player); break;
    case StateGiveUp: AutoGiveup(field, box, player); break;
    case StateExecute: return AutoExec();
    default: state = StateWait; break;
    }
    return PadCode::None;
}

// ---------------------------------------------------------------- looking at the board

bool Korvax2nd::AiSlideChk(const Field& field)
{
    int all = 0;
    for (int row = 0; row < field.getHeight(); ++row) {
        all += blocksInRow(field, row);
    }
    // Row 8 must be empty, and then one sign of a thin board is enough: with 25 blocks, 6 of them
    // in row 0, row 2 must be empty too.
    return blocksInRow(field, 8) == 0 && (all < 20 || blocksInRow(field, 0) < 5 || blocksInRow(field, 2) == 0);
}

int Korvax2nd::AiSearchUnder(const Field& field)
{
    int found = MiddleColumn;
    int foundRow = field.getHeight();
    for (int column = 0; column < field.getWidth(); ++column) {
        const int row = field.getShotPosY(column) - 1;
        // An empty column gives row -1 and is skipped. Lowest blocks in rows 4, 2 and 2 pick the
        // second column, since a tie keeps the earlier one.
        if (row >= 0 && row < foundRow) {
            found = column;
            foundRow = row;
        }
    }
    return found;
}

int Korvax2nd::AiSearchUpper(const Field& field)
{
    int found = MiddleColumn;
    int foundRow = 0;
    for (int column = 0; column < field.getWidth(); ++column) {
        // Only rows below the best one so far are scanned, so a tie stays with the leftmost column
        // and row 0 is never reached.
        for (int row = field.getHeight() - 1; row > foundRow; --row) {
            const int number = field.get(column, row).number;
            if (number >= 1 && number != 7) {
                found = column;
                foundRow = row;
                break;
            }
        }
    }
    return found;
}

// ---------------------------------------------------------------- the plan

void Korvax2nd::AiStackAdd(const PadCode code)
{
    actions.push_back(code);
    actions.insert(actions.end(), IdleFramesAfterCode, PadCode::Wait);
}

void Korvax2nd::AiStackAdd_Move(const int from, const int to)
{
    const PadCode step = to > from ? PadCode::Right : PadCode::Left;
    for (int moves = std::abs(to - from); moves > 0; --moves) {
        AiStackAdd(step);
    }
}

Korvax2nd::PadCode Korvax2nd::AiStackGet()
{
    if (actions.empty()) {
        return PadCode::None;
    }
    const PadCode code = actions.front();
    actions.pop_front();
    return code;
}

Korvax2nd::PadCode Korvax2nd::AutoExec()
{
    const PadCode code = AiStackGet();
    if (code == PadCode::Wait) {
        return PadCode::None;
    }
    // None means the plan has run out. Pauses are stored as Wait so that they cannot end it early.
    if (code == PadCode::None) {
        state = StateWait;
    }
    return code;
}

// ---------------------------------------------------------------- the states

void Korvax2nd::AutoWait(const BlockBox& box)
{
    state = box.get(0).number == 0 ? StateCatchStart : StateShotStart;
}

void Korvax2nd::AutoShotStart()
{
    bestShot = -1;
    shotColumn = 0;
    best = 0;
    state = StateShotSearch;
}

// One trial a frame: the held block into the next column.
void Korvax2nd::AutoShotSch(const Field& field, const PlayerBlock& player)
{
    if (player.number == 0) {
        state = StateGiveUp;
        return;
    }
    Field trial = field;
    trial.shot(shotColumn, player.number, nullptr);
    const int score = removalWorth(trial);
    // Starting from 0, a shot that removes nothing never becomes the best, so bestShot stays -1
    // until something scores. Ties keep the leftmost column.
    if (score > best) {
        best = score;
        bestShot = shotColumn;
    }
    ++shotColumn;
    if (shotColumn >= Columns) {
        state = StateShotDecision;
    }
}

void Korvax2nd::AutoShot(const PlayerBlock& player)
{
    if (best > 0) {
        AiStackAdd_Move(player.x, bestShot);
        AiStackAdd(PadCode::Shot);
        state = StateExecute;
    } else {
        state = StateCatchStart;
    }
}

void Korvax2nd::AutoCatchStart(const int count)
{
    best = 0;
    bestCatch = bestShot = -1;
    catchColumn = shotColumn = 0;
    catchCount = count;
    state = StateCatchSearch;
}

// Up to `budget` trials a frame, shot columns within catch columns.
void Korvax2nd::AutoCatchSch(const Field& field, const BlockBox& box)
{
    for (int trial = 0; trial < budget; ++trial) {
        if (!box.isEmpty(static_cast<unsigned>(catchCount))) {
            state = StateGiveUp;
            return;
        }
        const int score = AutoCatchSchRecursive(field, catchColumn, shotColumn, 1, catchCount);
        if (score > best) {
            best = score;
            bestCatch = catchColumn;
            bestShot = shotColumn;
        }
        // The 49 column pairs take 49 frames with a budget of 1 and 7 frames with a budget of 7.
        // Both columns persist between calls, so the next frame continues at the next pair.
        ++shotColumn;
        if (shotColumn >= Columns) {
            shotColumn = 0;
            ++catchColumn;
        }
        if (catchColumn >= Columns) {
            state = StateCatchDecision;
            return;
        }
    }
}

void Korvax2nd::AutoCatch(const PlayerBlock& player)
{
    if (best > 0) {
        AiStackAdd_Move(player.x, bestCatch);
        for (int i = 0; i < catchCount; ++i) {
            AiStackAdd(PadCode::Catch);
        }
        AiStackAdd_Move(bestCatch, bestShot);
        AiStackAdd(PadCode::Shot);
        state = StateExecute;
    } else if (catchCount < MaxCatch) {
        // Restarts the search directly with one more block to catch; going through StateCatchStart
        // would set the count back to 1.
        AutoCatchStart(catchCount + 1);
    } else {
        state = StateGiveUp;
    }
}

// No scoring plan: catch what is easiest to get at, or dump the box where it
// does the least harm.
void Korvax2nd::AutoGiveup(const Field& field, const BlockBox& box, const PlayerBlock& player)
{
    if (box.isEmpty(1)) {
        AiStackAdd_Move(player.x, AiSearchUpper(field));
        AiStackAdd(PadCode::Catch);
    } else {
        AiStackAdd_Move(player.x, AiSearchUnder(field));
        for (int i = 0; i < MaxCatch; ++i) {
            AiStackAdd(PadCode::Shot);
        }
    }
    state = StateExecute;
}

// ---------------------------------------------------------------- one trial

int Korvax2nd::AutoCatchSchRecursive(const Field& field, const int catchColumn, const int shotColumn,
                                     const int depth, const int count) const
{
    const int taking = std::clamp(count, 1, MaxCatch);
    Field trial = field;
    std::array<int, MaxCatch> taken{};
    for (int i = 0; i < taking; ++i) {
        taken[i] = trial.getBlock(catchColumn).number;
        trial.delBlock(catchColumn);
    }
    // Settles the board after the catch. The returned list is ignored, so blocks that the catch
    // itself brings down earn nothing.
    trial.blkFall();
    // An empty column gave 0, and shooting 0 leaves the cell empty.
    trial.shot(shotColumn, taken[taking - 1], nullptr);
    const int worth = removalWorth(trial);
    if (worth == 0) {
        return 0;
    }
    // A 7 left in the box can never be erased by a shot again.
    if (std::find(taken.begin(), taken.begin() + taking - 1, 7) != taken.begin() + taking - 1) {
        return 0;
    }
    if (mode == AiMode::Single) {
        return worth;
    }
    if (depth < 1) {
        return 1;
    }
    // The trial board is already erased and dropped here. At depth 1, each of the 49 follow-ups
    // adds 1 if it removes something, so 12 useful ones give 13 and the most is 50. One budgeted
    // trial can thus copy the board 50 times.
    int score = 1;
    for (int nextCatch = 0; nextCatch < Columns; ++nextCatch) {
        for (int nextShot = 0; nextShot < Columns; ++nextShot) {
            score += AutoCatchSchRecursive(trial, nextCatch, nextShot, depth - 1, 1);
        }
    }
    return score;
}

} // namespace Zemlo
