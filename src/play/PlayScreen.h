#pragma once

#include <string>

#include "platform/base/Rgb.h"
#include "platform/base/Vec2.h"
#include "play/LiveBlocks.h"
#include "play/PlayScreenLayout.h"
#include "visuals/Block.h"

namespace engine {
class Node;
class Scene;
}
class GameSession;
class PlayerControls;

// Everything the game scene shows of the game: the fixed layout, the block sprites
// it makes for cells and slots, and the refreshers that bring them in line with the
// session once per frame. It reads the session and writes back only the handles of
// the sprites it makes.
class PlayScreen {
public:
    // Builds the layout into the scene; the power button asks the controls for the move.
    bool build(engine::Scene& scene, GameSession& session, PlayerControls& controls);

    // Plays what the frame's events ask for: removals, animations, labels, flashes.
    void play(engine::Node& scene, GameSession& session);
    // The control scheme the cursors and guides are drawn for, handed over by the
    // scene as a game starts and when the player changes it.
    void setOperationMode(int mode);
    // The cursors' cells, then the eleven refreshers in their order.
    void refresh(GameSession& session, const PlayerControls& controls);

    void updateField(GameSession& session);
    void updateBlockBox(GameSession& session);
    void updatePlayerBlock(GameSession& session);
    void updateHelpBlock(GameSession& session, const PlayerControls& controls);
    void updateCursor(const GameSession& session, const PlayerControls& controls);
    void updateScore(GameSession& session);
    void updateBorderLine(const GameSession& session);
    void updateSlideArrow(const GameSession& session);
    void updateSlideLimitArrow(const GameSession& session);
    void updateGoalLine(const GameSession& session);
    void updateDebugInfo(const GameSession& session);

    // The background's tint and the slide-limit arrow of `level`. A level reached in
    // play passes through grey, to be noticed; a game that starts on its level (a
    // resumed one, a replay opened part way) shows it at once, since the grey pass
    // would dull the whole screen under the start banner.
    void changeBackground(int level, bool passThroughGrey);
    // The end of the game: the cursors and the held blocks go away.
    void hideBoard(const GameSession& session);
    void addTouchEffect(engine::Node& scene, const engine::Vec2& at);
    // Whether the border line warns of a block two rows from the bottom.
    bool borderWarned() const { return borderWarning_; }

    static constexpr int fieldBlockZ = 1;
    static constexpr int playerAreaTintTag = 2222;
    static constexpr int borderLineTag = 3333;
    // Dark red at rest, pulsing red while a block is two rows from the bottom.
    static constexpr engine::Rgb borderDark{128, 0, 0};

private:
    void placeCursors(const GameSession& session);
    void updateLineCounter(GameSession& session);
    void updatePowerButton(const GameSession& session);
    bool touchMode() const;
    Block* makeHeldBlock(int number, Block::BlockKind kind);

    engine::Node* scene_ = nullptr;
    PlayScreenLayout layout_;
    LiveBlocks blocks_;
    bool borderWarning_ = false;
    int shownScore_ = -1;
    int operationMode_ = 0;
};
