#pragma once

#include <limits>

#include "platform/scene/Node.h"
#include "rules/Global.h"

// Keeps a double click from pressing two menus. Menus and dialogs appear where the
// finger just was, often with a button of their own under it, so for a quarter of a
// second after a layer appears every touch that begins on the screen is taken and
// dropped. A touch that began before the layer appeared is not offered to its buttons
// anyway: buttons only take touches that begin on them.
class TouchGuard : public engine::Node {
public:
    static constexpr long GuardFrames = Global::FPS / 4;
    // Above everything else the layer holds, so its touches come here first.
    static constexpr int ZOrder = std::numeric_limits<int>::max();
    static constexpr const char* Name = "touch_guard";

    // A guard over `layer`, started now; `layer` owns it.
    static TouchGuard* cover(engine::Node* layer);

    // The layer has just appeared (again): the guard time starts over.
    void restart();
    bool isGuarding() const;

protected:
    TouchGuard() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    long appearedAt_ = 0;
};
