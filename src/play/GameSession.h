#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "condition/GameCondition.h"
#include "play/FrameCommand.h"
#include "play/FrameEvents.h"
#include "play/GamePhase.h"
#include "records/PlayData.h"
#include "records/SuspendData.h"
#include "rules/BlockBox.h"
#include "rules/Chain.h"
#include "rules/DisplayScore.h"
#include "rules/Field.h"
#include "rules/HelpBlock.h"
#include "rules/Korvax2nd.h"
#include "rules/PlayCommand.h"
#include "rules/PlayerBlock.h"
#include "rules/Score.h"

// The whole state of one game and its frame update, without any drawing: the
// board, the box, the player, the counters and the timers. The scene owns one,
// runs its frame in the fixed order of the game and plays `events` on screen.
class GameSession {
public:
    static constexpr int columns = 7;
    static constexpr int rows = 11;
    static constexpr int boxCapacity = 3;

    // How a game ended, as the end test of a main-phase frame judged it.
    enum class Ending { None, Cleared, Failed };

    // Every member to its value before a game is chosen (sizes, zeros, no flags).
    void initProc();
    // Every random draw of a game comes from its seed: the new lines and the
    // scatter of the last blocks. A new game takes one before its first line, a
    // resumed game a fresh one (the dealt-out part of the line generator is not kept
    // in a snapshot, so its state cannot be rebuilt from the earlier seed).
    void seedLines(std::uint32_t seed);
    // A new game of the given condition: level, first next line, three lines to scroll in.
    void startNewGame(const GameCondition& condition);
    // Shared by a new and a resumed game: the line counter and the first scroll.
    void finishStart();

    // The frame in the order of the game: beginFrame, then in the main phase
    // judgeEnd and the input, then resolve.
    void beginFrame();
    bool isGameClear() const;
    bool isGameOver() const;
    Ending judgeEnd();
    void resolve();

    // The frame's command, in its order: the moves, a catch, a shot, the slide, the
    // power move. What the rules refuse changes nothing. The pause is the scene's.
    void play(const PlayCommand& command);
    // What the autoplayer asks this frame (one pad code of its plan).
    PlayCommand autoCommand();

    // The player's actions; a refused one changes nothing and sets no flag.
    void move(int d);
    bool catchBlock();
    bool shoot();
    void slide();
    // Taken only in the main phase and with a full gauge.
    void power();

    // The stored part of a game in progress, and its return: cells and slots come
    // back without sprites, and the sprites they had are listed for removal.
    SuspendData::State snapshot() const;
    void restore(const SuspendData::State& state);

    // The autoplayer takes its search mode from DebugSetting::autoPlayMode.
    void initAutoPlayer();

    int lineWaitFor(int level) const;
    // The game's condition: set by a new game and by a resumed one.
    const GameCondition& condition() const;
    // The player gives up (the pause dialog): the next end test fails the game.
    void giveUp();

    GamePhase phase = GamePhase::Init;
    Field field;
    BlockBox box;
    PlayerBlock playerBlock;
    HelpBlock helpBlock;
    std::array<HelpBlock, columns> columnHelpBlocks;
    Zemlo::Korvax2nd autoPlayer;
    std::uint32_t lineSeed = 0;
    int gameLevel = 0;
    DisplayScore lineCounter;
    int linesPushed = 0;
    Score score;
    Chain chain;
    int turnsLeft = -1;
    int goalLine = 999;
    int clearJudgePoint = -1;
    int clearJudgeTarget = -1;
    PlayData playData;
    int scrollOffset = 0;
    int pendingScroll = 0;
    int lineWait = 0;
    int scrollFreeze = 0;
    float slideGauge = 0.0f;

    bool shaveRequest = false;
    bool powerRequest = false;
    bool fallRequest = false;
    bool slideHeld = false;
    bool slideGaugeFull = false;
    bool turnTaken = false;
    bool scoreRequest = false;
    bool chainRequest = false;
    bool lineCountRequest = false;
    bool caughtThisFrame = false;

    FrameEvents events;
    // What this frame asked of the game, as a replay keeps it: the frame's start
    // notes whether the game is in play, every action and the give-up add to it.
    FrameCommand command;

private:
    void clearFrameFlags();
    void releasePlayerBlock();
    void enterNewLine();
    void firePower();
    void erase();
    void countChain();
    void drop();
    void chargeSlideGauge();
    void takeTurn();
    void scroll();
    void scorePoints();
    int scoreErased(int base);
    int scoreDropped(int base);
    int scoreAllClear(int base);
    static void spanCell(FrameEvents::BonusLabel& label, const FrameEvents::Cell& cell);
    void countTowardsClear();
    void countLinesAndLevel();
    void followBox();
    void follow(HelpBlock& guide, int number);
    void hitAt(const RemovedBlock& block);
    void bidFarewell(const RemovedBlockList& removed);
    bool fieldEmpty() const;

    // The erase and drop results of the frame, kept for the scoring step.
    RemovedBlockList shaved_;
    RemovedBlockList fallen_;
    GameCondition condition_;
    bool givenUp_ = false;
    std::mt19937 farewell_;
    // Where the latest shot landed: the chain label appears there.
    int landingColumn_ = 0;
    int landingRow_ = 0;
};
