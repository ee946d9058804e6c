#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {
class Sprite;
}

// Marks the block the player would catch in his column; its picture tells how full
// the box is, and it pulses while there is still room.
class Cursor : public engine::Node {
public:
    enum CursorKind { BoxEmpty = 1, OneHeld = 2, TwoHeld = 3, BoxFull = 4 };

    // The pulse's action tag.
    static constexpr int PulseTag = 0x1111;

    static Cursor* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    void setKind(CursorKind kind);
    CursorKind getKind() const { return kind; }
    void blink(bool on);
    const engine::Sprite* getPicture() const { return picture; }

    void setColumn(int value) { column_ = value; }
    void setRow(int value) { row_ = value; }
    int getColumn() const { return column_; }
    int getRow() const { return row_; }

protected:
    Cursor() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    engine::Sprite* picture = nullptr;
    CursorKind kind = static_cast<CursorKind>(0);
    int column_ = 0;
    int row_ = 0;
};
