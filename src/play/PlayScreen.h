#pragma once

#include <array>
#include <string>

#include "platform/Rgb.h"
#include "platform/Vec2.h"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
}
class Cursor;
class Cursor_TouchMode;
class GameSession;
class PlayerControls;
class Power;
class SlideArrow;
class SlideLimitArrow;

// Everything the game scene shows of the game: the fixed layout, the block sprites
// it makes for cells and slots, and the refreshers that bring them in line with the
// session once per frame. It reads the session and writes back only the handles of
// the sprites it makes.
class PlayScreen {
public:
    // Builds the layout into the scene; the power button asks the session for the move.
    bool build(engine::Scene& scene, GameSession& session);

    // Plays what the frame's events ask for: removals, animations, labels, flashes.
    void play(engine::Node& scene, GameSession& session);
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

    void changeBackground(int level);
    // The end of the game: the cursors and the held blocks go away.
    void hideBoard(const GameSession& session);
    void addTouchEffect(engine::Node& scene, const engine::Vec2& at);

    static constexpr int fieldBlockZ = 1;
    static constexpr int playerAreaTintTag = 2222;
    static constexpr int borderLineTag = 3333;
    // Dark red at rest, pulsing red while a block is two rows from the bottom.
    static constexpr engine::Rgb borderDark{128, 0, 0};

private:
    void buildFrames(engine::Scene& scene, GameSession& session);
    void buildCursors(engine::Scene& scene);
    void buildCounters(engine::Scene& scene);
    void buildButtons(engine::Scene& scene, GameSession& session);
    bool complete() const;
    void placeCursors(const GameSession& session);
    void updateLineCounter(GameSession& session);
    void updatePowerButton(const GameSession& session);
    bool touchMode() const;

    engine::Node* scene_ = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* playerArea = nullptr;
    engine::Sprite* playerCursor = nullptr;
    engine::Sprite* borderLine = nullptr;
    engine::Node* cursorLayer = nullptr;
    engine::Sprite* goalLineSprite = nullptr;
    Cursor* cursor = nullptr;
    std::array<Cursor_TouchMode*, 7> catchCursors{};
    std::array<Cursor_TouchMode*, 7> shotCursors{};
    engine::Label* scoreLabel = nullptr;
    engine::Label* lineLabel = nullptr;
    engine::Sprite* lineBarBack = nullptr;
    engine::Sprite* lineBarFront = nullptr;
    Power* powerButton = nullptr;
    SlideArrow* slideArrow = nullptr;
    SlideLimitArrow* slideLimitArrow = nullptr;
    engine::Node* blockLayer = nullptr;
    bool borderWarning = false;
    int shownScore = -1;
    int operationMode = 0;
};
