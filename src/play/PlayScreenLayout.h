#pragma once

#include <array>
#include <string>
#include <vector>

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

// The fixed part of the play screen, built once with the scene: the frames, the
// cursors, the counters and the buttons. PlayScreen's refreshers move, tint and
// fill these nodes every frame; the scene owns them.
class PlayScreenLayout {
public:
    // Builds every node into the scene; the power button asks the controls for the move.
    // False when a picture is missing.
    bool build(engine::Scene& scene, GameSession& session, PlayerControls& controls);
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    engine::Sprite* background = nullptr;
    engine::Sprite* playerArea = nullptr;
    engine::Sprite* playerCursor = nullptr;
    engine::Sprite* borderLine = nullptr;
    // Words on the line while it warns, so the warning does not rest on red alone.
    engine::Node* borderWarning = nullptr;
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

private:
    void buildFrames(engine::Scene& scene, GameSession& session);
    void buildCursors(engine::Scene& scene);
    void buildCounters(engine::Scene& scene);
    void buildButtons(engine::Scene& scene, PlayerControls& controls);
    bool complete() const;
};
