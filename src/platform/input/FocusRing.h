#pragma once

#include "platform/base/Rect.h"

namespace engine {

class Canvas;

// The look of the keyboard focus: a soft glowing outline with rounded corners a
// little outside a button, a cream core line in a warm orange halo, the colours of
// the game's captions and glows. The halo breathes slowly, counted in the
// director's frames, which run on while the engine is paused (the pause dialog).
class FocusRing {
public:
    // Around `button` (design coordinates) at frame `frame`.
    static void draw(Canvas& canvas, const Rect& button, long frame);
};

}  // namespace engine
