#pragma once

#include "platform/scene/Node.h"

// The keys as they are bound now, for the help and the controls dialog: each game
// action with its keys and pad buttons, then the keys of every screen (M, full
// screen, Esc), the menus' keys and the mouse. Built when shown, so it always
// tells the player's own bindings. Its position is its centre.
class KeysSheet : public engine::Node {
public:
    // `width` wide; `lineHeight` apart, the text sized to fit. Without the screen
    // keys, only the game's actions and the mouse (the controls dialog).
    static KeysSheet* create(float width, float lineHeight, bool withScreenKeys);

protected:
    KeysSheet() = default;
    bool init(float width, float lineHeight, bool withScreenKeys);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    struct Line;
    bool addLine(const Line& line, float y, float width, float size);
};
