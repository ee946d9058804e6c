#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {
class Sprite;
}

// The marker of touch play: one per column for catching (Down) and one for shooting
// (Up), with a glow and a row of chevrons that ripple towards the board or the player.
class Cursor_TouchMode : public engine::Node {
public:
    enum CursorKind { BoxEmpty = 1, OneHeld = 2, TwoHeld = 3, BoxFull = 4 };
    enum CursorDirection { Down = 0, Up = 1 };

    static constexpr int ChevronCount = 4;

    static Cursor_TouchMode* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    void setKind(CursorKind kind);
    void setDirection(CursorDirection direction);
    CursorKind getKind() const { return kind; }
    void makeSprite();

    const engine::Sprite* getPicture() const { return picture; }
    const engine::Sprite* getGlow() const { return glow; }
    const engine::Sprite* getChevron(int i) const { return chevrons_.at(i); }

    void setColumn(int value) { column_ = value; }
    void setRow(int value) { row_ = value; }
    int getColumn() const { return column_; }
    int getRow() const { return row_; }

protected:
    Cursor_TouchMode() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addGlow();
    bool addChevrons();
    engine::Vec2 chevronPosition(int i) const;

    std::array<engine::Sprite*, ChevronCount> chevrons_{};
    engine::Sprite* picture = nullptr;
    engine::Sprite* glow = nullptr;
    CursorKind kind = static_cast<CursorKind>(0);
    CursorDirection direction_ = Down;
    int column_ = 0;
    int row_ = 0;
};
