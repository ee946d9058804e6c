// The suspended-game side of the session: what a snapshot stores, and how a
// stored game comes back.
#include "play/GameSession.h"

#include "play/GlobalControlData.h"

// Stores block numbers but no sprite handles, and neither the scroll position nor the frame's
// requests.
SuspendData::State GameSession::snapshot() const
{
    SuspendData::State state;
    // Includes the line still waiting outside the field.
    for (int row = Field::NextLineRow; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            state.setCell(column, row, field.get(column, row).number);
        }
    }
    for (int slot = 0; slot < boxCapacity; ++slot) {
        state.slots[slot] = box.get(static_cast<unsigned>(slot)).number;
    }
    state.gameLevel = gameLevel;
    state.points = score.points;
    state.blocks = score.blocks;
    state.gauge = score.gauge;
    state.chainCurrent = chain.current;
    state.chainBest = chain.best;
    state.turnsLeft = turnsLeft;
    // The condition is kept outside the session, so it has to be copied in for the stored game to
    // be judged by its own rules.
    state.gameCondition = GlobalControlData::gameCondition;
    state.lineWait = lineWait;
    state.goalLine = goalLine;
    state.clearJudgePoint = clearJudgePoint;
    state.clearJudgeTarget = clearJudgeTarget;
    state.playData = playData;
    return state;
}

// Replaces field, box and counters, and leaves linesPushed and the line counter to finishStart(),
// which has to follow.
void GameSession::restore(const SuspendData::State& state)
{
    for (int row = Field::NextLineRow; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Field::BlockData cell = field.get(column, row);
            // Only blocks that really have a sprite are listed for removal.
            if (cell.number >= 1 && cell.handle != nullptr) {
                events.discarded.push_back(cell.handle);
            }
        }
    }
    // Comes after the sprites are listed, as the old cells are gone from here on.
    field.reset(columns, rows);
    for (int row = Field::NextLineRow; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Cells return with a number and a null handle, as the old sprites are on their way
            // out.
            field.set(column, row, state.cell(column, row), nullptr);
        }
    }
    for (int slot = 0; slot < boxCapacity; ++slot) {
        const BlockBox::BlockData held = box.get(static_cast<unsigned>(slot));
        if (held.number >= 1 && held.handle != nullptr) {
            events.discarded.push_back(held.handle);
        }
    }
    // The box follows the same order: list the sprites, empty it, then fill the slots.
    box.initProc(boxCapacity);
    for (int slot = 0; slot < boxCapacity; ++slot) {
        box.set(static_cast<unsigned>(slot), state.slots[slot], nullptr);
    }
    gameLevel = state.gameLevel;
    // Setting the shown value as well keeps the display from counting up from the old score.
    score.points = score.pointsShown = state.points;
    score.blocks = score.blocksShown = state.blocks;
    score.gauge = score.gaugeShown = state.gauge;
    score.pointsStep = score.blocksStep = score.gaugeStep = 0;
    chain.best = state.chainBest;
    chain.current = state.chainCurrent;
    turnsLeft = state.turnsLeft;
    GlobalControlData::gameCondition = state.gameCondition;
    // Zero means the line was already due; finishStart() then requests the scroll if the session's
    // own wait is below 1.
    if (state.lineWait > 0) {
        lineWait = state.lineWait;
    }
    goalLine = state.goalLine;
    clearJudgePoint = state.clearJudgePoint;
    clearJudgeTarget = state.clearJudgeTarget;
    // finishStart() reads totalLine from here to rebuild the line count.
    playData = state.playData;
}
