#pragma once

namespace engine {
class Node;
}

class DialogButton;

// The way back of the screens below the home screen (score, achievements, help):
// a back button at the lower left and the device's back key, both leading to a new
// home screen through black. The back key closes an open message box first.
class HomeReturn {
public:
    // Replaces the running scene with a new home screen, fading through black in 0.5 s.
    static void go();
    // The back button (icon 5 captioned "戻る") at the lower left of the visible area.
    static DialogButton* createBackButton();
    // Listens on `screen` for the released back key.
    static void listenForBackKey(engine::Node* screen);
};
