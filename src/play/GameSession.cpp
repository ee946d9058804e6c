/*
 * Runs the rules of one game frame by frame. initProc() resets the state, startNewGame() or
 * restore() fills it, and finishStart() then sets up the line count. Within a frame, beginFrame()
 * clears the previous frame's requests, play() applies a command to the field and the box and
 * raises request flags, and resolve() answers those flags in a fixed order. The steps of resolve()
 * hand work on through the same flags and through shaved_ and fallen_, while whatever has to be
 * shown is gathered in events. judgeEnd() decides whether the game is won, lost or still going.
 */
#include "play/GameSession.h"

#include <algorithm>
#include <random>

#include "condition/DebugSetting.h"
#include "play/PlayGeometry.h"
#include "rules/Global.h"
#include "rules/LevelTable.h"
#include "rules/ResolutionPoints.h"
#include "rules/Pavune2nd.h"

namespace {

// Three rows' worth of scrolling: scroll() pays it out step by step, and enterNewLine() brings in
// one line each time scrollOffset reaches a full row.
constexpr int openingScroll = 3 * PlayGeometry::rowHeight;
constexpr int eraseFreezeFrames = 60;
// A held slide fills the gauge in 60 frames. Sixty float steps of 100/60 fall a
// hair short of 100, so the last step snaps to full instead of taking a 61st frame.
constexpr float slideGaugePerFrame = 1.6666666f;
constexpr float slideGaugeMax = 100.0f;
constexpr float slideGaugeSnap = 99.999f;
constexpr unsigned lineCounterFrames = 120;

// The end-of-game scatter draws from its own engine, seeded apart from the lines'.
constexpr std::uint32_t farewellSalt = 0x9E3779B9u;

// The conditions that keep a running count in clearJudgePoint. A type added here also needs a case
// in countTowardsClear() and in isGameClear(), or its count stays at 0 and never wins the game.
bool countsClearJudge(ConditionType type)
{
    return type == ConditionType::FALLING_BLOCKS || type == ConditionType::SEVEN_BLOCKS ||
           type == ConditionType::REACH_SCORE;
}

} // namespace

const GameCondition& GameSession::condition() const
{
    return condition_;
}

// Only raises the flag; the game ends when judgeEnd() next reads it. clearFrameFlags() leaves the
// flag alone, so it stands until initProc().
void GameSession::giveUp()
{
    givenUp_ = true;
}

int GameSession::lineWaitFor(int level) const
{
    return LevelTable::lineWaitFor(level);
}

void GameSession::initAutoPlayer()
{
    autoPlayer.InitFromSetting(DebugSetting::autoPlayMode);
}

// Must come before startNewGame() or restore(): it sizes the field and the box and zeroes the
// scrolling, but leaves the level, the turns and the goal counters for those two to set.
void GameSession::initProc()
{
    phase = GamePhase::Init;
    field.initProc(columns, rows);
    box.initProc(boxCapacity);
    playerBlock.initProc(columns, rows, 3, 10);
    helpBlock.initProc(columns, rows, 3, 9);
    for (HelpBlock& guide : columnHelpBlocks) {
        guide.initProc(columns, rows, 3, 9);
    }
    score.initProc();
    initAutoPlayer();
    scrollOffset = pendingScroll = lineWait = 0;
    scrollFreeze = 0;
    slideGauge = 0.0f;
    clearFrameFlags();
    // Reset apart from clearFrameFlags() because these two outlive a frame: a power request or a
    // surrender stays up until firePower() or judgeEnd() has seen it.
    powerRequest = false;
    givenUp_ = false;
    events.clear();
}

// Both engines start from the one seed, so the scatter at the end repeats with it as well, yet
// drawing from farewell_ never advances the shared engine.
void GameSession::seedLines(const std::uint32_t seed)
{
    lineSeed = seed;
    Zemlo::Pavune2nd::sharedEngine().seed(seed);
    farewell_.seed(seed ^ farewellSalt);
}

void GameSession::startNewGame(const GameCondition& condition)
{
    condition_ = condition;
    gameLevel = startingLevel(condition.difficulty);
    field.newLine();
    pendingScroll = openingScroll;

    // The success condition is looked at first, so if both conditions count turns, its value is
    // the one used. The -1 means no turn limit: takeTurn() only counts down from 1 or more and so
    // leaves it alone.
    if (condition.successCondition == ConditionType::TURN_ZERO) {
        turnsLeft = condition.successValue;
    } else if (condition.failureCondition == ConditionType::TURN_ZERO) {
        turnsLeft = condition.failureValue;
    } else {
        turnsLeft = -1;
    }
    lineWait = lineWaitFor(gameLevel);
    // Starts as many rows above the field as there are lines to reach, and enterNewLine() moves it
    // down one row per line. With 30 lines to reach it starts at -30 and gets to row 0 after 30
    // lines. The 999 stands for no goal line.
    goalLine = condition.successCondition == ConditionType::REACH_LINES ? -condition.successValue : 999;
    const bool counting = countsClearJudge(condition.successCondition);
    // A clearJudgePoint of -1 marks a condition without a running count, and countTowardsClear()
    // returns at once on it.
    clearJudgePoint = counting ? 0 : -1;
    clearJudgeTarget = counting ? condition.successValue : -1;
    playData.Clear();
}

// Call it after startNewGame() or restore(), since it reads the playData, lineWait and
// pendingScroll they leave behind.
void GameSession::finishStart()
{
    lineCounter.target = static_cast<int>(playData.totalLine) * 100;
    lineCounter.shown = -1;
    lineCounter.calcPlus(0);
    // Chosen so that linesPushed - bottomLine() gives the lines already counted. With totalLine 12
    // and bottomLine() 5 it becomes 17; if a line is then pushed and bottomLine() stays 5,
    // countLinesAndLevel() gets 18 - 5 = 13.
    linesPushed = static_cast<int>(playData.totalLine) + field.bottomLine();
    // takeTurn() queues a row only when it brings lineWait down from 1 or more. With lineWait
    // already at 0 and nothing queued, turns would never bring the next line, so it is queued
    // here.
    if (lineWait < 1 && pendingScroll == 0) {
        pendingScroll = PlayGeometry::rowHeight;
    }
}

void GameSession::clearFrameFlags()
{
    shaveRequest = fallRequest = slideHeld = slideGaugeFull = false;
    turnTaken = scoreRequest = chainRequest = lineCountRequest = caughtThisFrame = false;
}

// Has to run before the frame's play(), whose flags, command and events it would otherwise wipe
// out.
void GameSession::beginFrame()
{
    clearFrameFlags();
    events.clear();
    command = FrameCommand{};
    if (phase == GamePhase::Main) {
        command.setInPlay();
    }
    // scoreErased() and scoreDropped() go through these lists whenever scoreRequest is up, even if
    // only one of erase() and drop() filled its list this frame. A list left over from an earlier
    // frame would be scored again.
    shaved_ = RemovedBlockList{};
    fallen_ = RemovedBlockList{};
}

bool GameSession::isGameClear() const
{
    switch (condition().successCondition) {
    case ConditionType::REACH_LINES:
        if (goalLine < 0) {
            return false;
        }
        // All lines up to the goal must be gone, so every row from goalLine down has to be empty;
        // lines above it do not matter. With goalLine at 2, rows 0 and 1 may still hold blocks.
        // Once goalLine equals rows there is nothing left to check and the game is won.
        for (int row = goalLine; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (field.get(column, row).number >= 1) {
                    return false;
                }
            }
        }
        return true;
    case ConditionType::TURN_ZERO:
        return turnsLeft <= 0;
    case ConditionType::FALLING_BLOCKS:
    case ConditionType::SEVEN_BLOCKS:
    case ConditionType::REACH_SCORE:
        return clearJudgePoint >= clearJudgeTarget;
    default:
        return false;
    }
}

bool GameSession::isGameOver() const
{
    return givenUp_ || (condition().failureCondition == ConditionType::TURN_ZERO && turnsLeft <= 0);
}

// A win takes precedence: if the goal is met in the same frame as a surrender, the last turn or a
// full field, the result is Cleared. When the game ends this also empties the field through lose()
// and drops the scrolling still queued.
GameSession::Ending GameSession::judgeEnd()
{
    const bool cleared = isGameClear();
    const bool over = isGameOver();
    if (givenUp_) {
        // The replay keeps the frame the player gave up on.
        command.setRetired();
    }
    const bool bottomReached = field.loseChk();
    if (!cleared && !over && !bottomReached) {
        return Ending::None;
    }
    bidFarewell(field.lose());
    pendingScroll = 0;
    return cleared ? Ending::Cleared : Ending::Failed;
}

void GameSession::bidFarewell(const RemovedBlockList& removed)
{
    std::uniform_int_distribution<int> scatter(-300, 300);
    int i = 0;
    for (const RemovedBlock& block : removed) {
        if (block.handle == nullptr) {
            continue;
        }
        // Blocks without a handle are skipped before i is raised, so they leave no gap in the
        // sequence. Each block follows 0.016 after the one before, shifted by up to three such
        // steps either way: i = 10 and r = 150 give 0.16 + 0.024 = 0.184.
        ++i;
        const int r = scatter(farewell_);
        const float delay = static_cast<float>(0.016 * i + 0.016 * r * 0.01);
        events.farewell({block.handle, delay, block.row < 0});
    }
}

// The order matters. A line that has finished scrolling enters first, so erase() already sees it.
// clearStatistics() must precede erase() and drop(), whose counts the chain and the score read.
// countChain() comes before scorePoints(), which uses the chain, and the gauge and the turn come
// before scroll(), so a row they queue starts moving in the same frame. followBox() goes last to
// pick up the final state of box and field.
void GameSession::resolve()
{
    enterNewLine();
    firePower();
    field.clearStatistics();
    erase();
    countChain();
    drop();
    chargeSlideGauge();
    takeTurn();
    scroll();
    if (phase != GamePhase::Main) {
        slideGauge = 0.0f;
    }
    scorePoints();
    countLinesAndLevel();
    followBox();
}

void GameSession::enterNewLine()
{
    if (scrollOffset < PlayGeometry::rowHeight) {
        return;
    }
    // Shifting the field by one row replaces the full row of offset, so the two must change
    // together or the blocks would appear to jump.
    scrollOffset = 0;
    lineWait = lineWaitFor(gameLevel);
    shaveRequest = true;
    // The shift overwrites the bottom row; its sprites go first.
    for (int column = 0; column < columns; ++column) {
        const Field::BlockData cell = field.get(column, rows - 1);
        if (cell.number >= 1) {
            events.discard(cell.handle);
        }
    }
    field.newLine();
    if (goalLine < rows) {
        ++goalLine;
    }
    ++linesPushed;
    // The block shot this frame moved down with the field, and countChain() places its label by
    // this row.
    ++landingRow_;
}

void GameSession::hitAt(const RemovedBlock& block)
{
    events.hit({block.handle, {block.column, block.row, scrollOffset}});
}

// The removed blocks are not put into shaved_, so they earn no points themselves; only those that
// drop() then brings down do. The gauge is spent even when nothing was removed.
void GameSession::firePower()
{
    if (!powerRequest) {
        return;
    }
    // A request still standing when the game left its main phase (pressed in the
    // frame before the end) goes unanswered: the field is gone by then.
    if (phase != GamePhase::Main) {
        powerRequest = false;
        return;
    }
    const RemovedBlockList removed = field.powerEffect();
    if (!removed.empty()) {
        fallRequest = lineCountRequest = true;
    }
    for (const RemovedBlock& block : removed) {
        hitAt(block);
    }
    score.gauge = score.gaugeShown = score.gaugeStep = 0;
    events.powerFlash = true;
    powerRequest = false;
}

void GameSession::erase()
{
    if (!shaveRequest) {
        return;
    }
    shaved_ = field.blkShave();
    if (shaved_.empty()) {
        return;
    }
    // The scroll() of this same frame already uses up one of the 60, so the field stands still for
    // 60 frames counting this one. max() keeps a longer freeze that is already running.
    scrollFreeze = std::max(scrollFreeze, eraseFreezeFrames);
    scoreRequest = fallRequest = lineCountRequest = true;
    for (const RemovedBlock& block : shaved_) {
        hitAt(block);
        playData.AddShaveBlock(block.number, 1);
    }
    const auto n = static_cast<unsigned>(shaved_.size());
    playData.AddMultiShave(n, 1);
    playData.AddMultiShaveTop(n);
}

// Only shoot() raises chainRequest, so blocks erased by a line coming in leave the chain as it is.
// A shot that erases nothing sets it back to 0.
void GameSession::countChain()
{
    if (!chainRequest) {
        return;
    }
    if (field.shaveCount == 0) {
        chain.current = 0;
        return;
    }
    chain.add();
    events.chainLabel = FrameEvents::ChainLabel{chain.current, {landingColumn_, landingRow_, scrollOffset}};
}

void GameSession::drop()
{
    if (!fallRequest) {
        return;
    }
    fallen_ = field.blkFall();
    if (fallen_.empty()) {
        return;
    }
    lineCountRequest = scoreRequest = true;
    for (const RemovedBlock& block : fallen_) {
        events.fall(block.handle);
        playData.AddFallBlock(block.number, 1);
    }
    const auto n = static_cast<unsigned>(fallen_.size());
    playData.AddMultiFall(n, 1);
    playData.AddMultiFallTop(n);
}

// Letting go for a single frame empties the gauge. While the slide is held the gauge stays full,
// so a further row is queued as soon as the previous one has scrolled in; the pendingScroll test
// keeps rows from piling up.
void GameSession::chargeSlideGauge()
{
    if (slideHeld) {
        slideGauge = std::min(slideGauge + slideGaugePerFrame, slideGaugeMax);
        if (slideGauge >= slideGaugeSnap) {
            slideGauge = slideGaugeMax;
        }
        slideGaugeFull = slideGauge >= slideGaugeMax;
    } else {
        slideGauge = 0.0f;
    }
    if (slideGaugeFull) {
        if (pendingScroll == 0) {
            pendingScroll = PlayGeometry::rowHeight;
        }
        slideGaugeFull = false;
    }
}

// lineWait counts hundredths of a turn: 250 goes to 150, 50 and then 0, so the line comes on the
// third turn. If a row is already on its way when it reaches 0, that row serves, and
// enterNewLine() sets the next wait.
void GameSession::takeTurn()
{
    if (!turnTaken) {
        return;
    }
    if (lineWait >= 1) {
        lineWait = std::max(lineWait - 100, 0);
        if (lineWait == 0 && pendingScroll == 0) {
            pendingScroll = PlayGeometry::rowHeight;
        }
    }
    turnTaken = false;
    if (turnsLeft >= 1) {
        --turnsLeft;
    }
}

void GameSession::scroll()
{
    if (scrollFreeze > 0) {
        --scrollFreeze;
        return;
    }
    if (pendingScroll >= 1) {
        // One row takes half a second of frames. The step has to divide rowHeight evenly, because
        // other methods compare pendingScroll with exactly 0 before they queue a row.
        const int step = PlayGeometry::rowHeight / (Global::FPS / 2);
        scrollOffset += step;
        pendingScroll -= step;
    }
}

bool GameSession::fieldEmpty() const
{
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (field.get(column, row).number >= 1) {
                return false;
            }
        }
    }
    return true;
}

void GameSession::scorePoints()
{
    if (!scoreRequest) {
        return;
    }
    const int base = ResolutionPoints::base(gameLevel, chain.current);
    int sum = scoreErased(base);
    sum += scoreDropped(base);
    sum += scoreAllClear(base);

    // Points go in before countTowardsClear(), which copies score.points for a score goal.
    score.addPoint(sum);
    score.add(field.shaveCount, field.shaveSum, field.shaveSevenCount, field.fallCount, field.fallSum,
              field.fallSevenCount, gameLevel, chain.current);
    countTowardsClear();
    playData.totalScore = static_cast<unsigned>(score.points);
}

// Erased blocks: a label over each, and the bonus over the box of cells they span.
int GameSession::scoreErased(const int base)
{
    int sum = 0;
    FrameEvents::BonusLabel label{FrameEvents::BonusKind::Erase, 0, std::nullopt, std::nullopt};
    for (const RemovedBlock& block : shaved_) {
        const int points = ResolutionPoints::erased(base, block.number);
        sum += points;
        // A block without a handle still earns its points but gets no label and does not widen the
        // bonus's box.
        if (block.handle == nullptr) {
            continue;
        }
        const FrameEvents::Cell cell{block.column, block.row, scrollOffset};
        events.pointLabels.push_back({points, cell, 0});
        spanCell(label, cell);
    }
    label.amount = ResolutionPoints::eraseBonus(base, chain.current, field.shaveCount);
    if (label.amount > 0) {
        sum += label.amount;
        events.bonusLabels.push_back(label);
    }
    return sum;
}

// Dropped blocks: labels stacked low on the screen, one step up per row, and the
// bonus below the field across their columns.
int GameSession::scoreDropped(const int base)
{
    int sum = 0;
    FrameEvents::BonusLabel label{FrameEvents::BonusKind::Drop, 0, std::nullopt, std::nullopt};
    int step = 0;
    int previousRow = 0;
    for (const RemovedBlock& block : fallen_) {
        const int points = ResolutionPoints::dropped(base, block.number);
        sum += points;
        if (block.handle == nullptr) {
            continue;
        }
        // Counts changes of row, so blocks of one row must stand next to each other in fallen_ to
        // share a step. Rows 7, 7, 6 get steps 1, 1, 2; a first block in row 0 stays on step 0.
        if (block.row != previousRow) {
            ++step;
        }
        previousRow = block.row;
        const FrameEvents::Cell cell{block.column, block.row, scrollOffset};
        events.pointLabels.push_back({points, cell, step});
        spanCell(label, cell);
    }
    label.amount = ResolutionPoints::dropBonus(base, chain.current, field.fallCount);
    if (label.amount > 0) {
        sum += label.amount;
        events.bonusLabels.push_back(label);
    }
    return sum;
}

// Widens the bonus's box of cells to take one more in.
void GameSession::spanCell(FrameEvents::BonusLabel& label, const FrameEvents::Cell& cell)
{
    // low and high are always set together, so testing low is enough. They are corners of a box,
    // not necessarily cells with a block: (2,4) and (5,3) give low (2,3) and high (5,4).
    if (!label.low) {
        label.low = label.high = cell;
        return;
    }
    label.low->column = std::min(label.low->column, cell.column);
    label.low->row = std::min(label.low->row, cell.row);
    label.high->column = std::max(label.high->column, cell.column);
    label.high->row = std::max(label.high->row, cell.row);
}

int GameSession::scoreAllClear(const int base)
{
    // Reached only in a frame that erased or dropped something, so a field that merely stays empty
    // earns nothing more. After an erase, the freeze keeps scroll() from moving the offset away
    // from 0 before this test.
    const bool allClear = scrollOffset == 0 && box.isEmpty(boxCapacity) && fieldEmpty();
    const int bonus = allClear ? ResolutionPoints::allClearBonus(base, chain.current) : 0;
    if (bonus > 0) {
        ++playData.allClear;
        events.bonusLabels.push_back({FrameEvents::BonusKind::AllClear, bonus, std::nullopt, std::nullopt});
    }
    return bonus;
}

void GameSession::countTowardsClear()
{
    if (clearJudgePoint < 0) {
        return;
    }
    switch (condition().successCondition) {
    case ConditionType::FALLING_BLOCKS: clearJudgePoint += field.fallCount; break;
    case ConditionType::SEVEN_BLOCKS: clearJudgePoint += field.shaveSevenCount + field.fallSevenCount; break;
    case ConditionType::REACH_SCORE: clearJudgePoint = score.points; break;
    default: break;
    }
    // Stops at the target, so 98 of 100 plus 5 more blocks shows 100 and not 103.
    clearJudgePoint = std::min(clearJudgePoint, clearJudgeTarget);
}

void GameSession::countLinesAndLevel()
{
    if (lineCountRequest) {
        // The target holds the line count times 100. Only a higher count is taken over, so the
        // total never goes back when bottomLine() grows again.
        const int lines = linesPushed - field.bottomLine();
        if (lines > lineCounter.target / 100) {
            lineCounter.target = lines * 100;
            lineCounter.calcPlus(lineCounterFrames);
            playData.totalLine = static_cast<unsigned>(lines);
        }
    }
    // Checked every frame but raised by one level at most, so a jump in lines worth two levels is
    // made up over two frames. At level 3 the next level comes at 3 * linesPerLevel lines.
    if (gameLevel < LevelTable::highestLevelByPlay && lineCounter.target / 100 >= LevelTable::linesPerLevel * gameLevel) {
        ++gameLevel;
        events.levelChanged = true;
    }
}

void GameSession::follow(HelpBlock& guide, int number)
{
    if (guide.number != number) {
        events.discard(guide.handle);
        guide.handle = nullptr;
        guide.number = number;
    }
}

// The player's block and all the guides show the block in slot 0 of the box. A changed number
// discards the old sprite and clears the handle; an unchanged one keeps its sprite. The landing
// rows are worked out anew each time because any step before may have changed the field.
void GameSession::followBox()
{
    const int number = box.get(0).number;
    if (playerBlock.number != number) {
        events.discard(playerBlock.handle);
        playerBlock.handle = nullptr;
        playerBlock.number = number;
    }
    follow(helpBlock, number);
    helpBlock.x = playerBlock.x;
    helpBlock.y = field.getShotPosY(playerBlock.x);
    for (int column = 0; column < columns; ++column) {
        HelpBlock& guide = columnHelpBlocks[column];
        follow(guide, number);
        guide.x = column;
        guide.y = field.getShotPosY(column);
    }
}

// Setting the number to 0 makes followBox() see a change even if the next block in the box has the
// same number. It also makes shoot() refuse until followBox() has run, so a catch and a shot
// cannot both succeed in one frame.
void GameSession::releasePlayerBlock()
{
    if (playerBlock.number >= 1) {
        events.discard(playerBlock.handle);
    }
    playerBlock.number = 0;
    playerBlock.handle = nullptr;
}

void GameSession::move(int d)
{
    playerBlock.move(d, 0);
}

bool GameSession::catchBlock()
{
    if (!box.isEmpty(1)) {
        return false;
    }
    const int x = playerBlock.x;
    const Field::BlockData block = field.getBlock(x);
    // The box takes the block before the field gives it up, so a refused add() leaves the block
    // where it was. Its handle moves along with it.
    if (block.number < 1 || !box.add(block.number, block.handle)) {
        return false;
    }
    field.delBlock(x);
    releasePlayerBlock();
    fallRequest = lineCountRequest = caughtThisFrame = true;
    return true;
}

bool GameSession::shoot()
{
    if (playerBlock.number < 1) {
        return false;
    }
    const BlockBox::BlockData block = box.get(0);
    const int x = playerBlock.x;
    // Read before shot() puts the block into the column, as that may change the answer.
    const int row = field.getShotPosY(x);
    if (block.number < 1 || !field.shot(x, block.number, block.handle)) {
        return false;
    }
    box.del();
    releasePlayerBlock();
    shaveRequest = turnTaken = chainRequest = true;
    events.shoot(block.handle);
    landingColumn_ = x;
    landingRow_ = row;
    return true;
}

void GameSession::slide()
{
    slideHeld = true;
}

// Like all input, the power move is only taken while the game is played (the
// button pressed during a banner does nothing), and only on a full gauge, whoever
// asks: a key, the button or the autoplayer.
void GameSession::power()
{
    if (phase == GamePhase::Main && score.gauge >= Score::GaugeCap) {
        powerRequest = true;
    }
}

// The whole command is noted first, including parts that then have no effect. The moves come
// before the catch and the shot, which therefore act on the column reached; a move of -2 is made
// as two single steps to the left.
void GameSession::play(const PlayCommand& asked)
{
    command.take(asked);
    for (int step = 0; step != asked.move; step += asked.move > 0 ? 1 : -1) {
        move(asked.move > 0 ? 1 : -1);
    }
    if (asked.catchBlock) {
        catchBlock();
    }
    if (asked.shoot) {
        shoot();
    }
    if (asked.slide) {
        slide();
    }
    if (asked.power) {
        power();
    }
}

// The autoplayer asks for the next line only once the last one has scrolled in.
PlayCommand GameSession::autoCommand()
{
    using PadCode = Zemlo::Korvax2nd::PadCode;
    PlayCommand command;
    switch (autoPlayer.AutoPadd(field, box, playerBlock)) {
    case PadCode::Slide: command.slide = pendingScroll <= 0; break;
    case PadCode::Right: command.move = 1; break;
    case PadCode::Left: command.move = -1; break;
    case PadCode::Catch: command.catchBlock = true; break;
    case PadCode::Shot: command.shoot = true; break;
    default: break;
    }
    return command;
}

// The suspended game: what a snapshot stores, and how a stored game comes back.
SuspendData::State GameSession::snapshot() const
{
    SuspendData::State state;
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
    state.gameCondition = condition_;
    state.lineWait = lineWait;
    state.goalLine = goalLine;
    state.clearJudgePoint = clearJudgePoint;
    state.clearJudgeTarget = clearJudgeTarget;
    state.playData = playData;
    return state;
}

// The old sprites are discarded before the field and the box are reset, since their handles would
// be lost afterwards. Restored blocks get null handles. The player's block is not stored;
// followBox() derives its number from the box.
void GameSession::restore(const SuspendData::State& state)
{
    for (int row = Field::NextLineRow; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Field::BlockData cell = field.get(column, row);
            if (cell.number >= 1) {
                events.discard(cell.handle);
            }
        }
    }
    field.reset(columns, rows);
    for (int row = Field::NextLineRow; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            field.set(column, row, state.cell(column, row), nullptr);
        }
    }
    for (int slot = 0; slot < boxCapacity; ++slot) {
        const BlockBox::BlockData held = box.get(static_cast<unsigned>(slot));
        if (held.number >= 1) {
            events.discard(held.handle);
        }
    }
    box.initProc(boxCapacity);
    for (int slot = 0; slot < boxCapacity; ++slot) {
        box.set(static_cast<unsigned>(slot), state.slots[slot], nullptr);
    }
    gameLevel = state.gameLevel;
    // The shown values jump straight to the stored ones and the steps are zeroed, so the display
    // does not count up from 0.
    score.points = score.pointsShown = state.points;
    score.blocks = score.blocksShown = state.blocks;
    score.gauge = score.gaugeShown = state.gauge;
    score.pointsStep = score.blocksStep = score.gaugeStep = 0;
    chain.best = state.chainBest;
    chain.current = state.chainCurrent;
    turnsLeft = state.turnsLeft;
    condition_ = state.gameCondition;
    // A stored wait of 0 leaves lineWait as it was; if that is 0 as well and no scrolling is
    // queued, finishStart() queues the next row.
    if (state.lineWait > 0) {
        lineWait = state.lineWait;
    }
    goalLine = state.goalLine;
    clearJudgePoint = state.clearJudgePoint;
    clearJudgeTarget = state.clearJudgeTarget;
    playData = state.playData;
}
