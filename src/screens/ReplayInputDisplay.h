#pragma once

#include <array>

#include "platform/scene/Node.h"
#include "play/FrameCommand.h"

namespace engine {
class Label;
}

// The small display of what was asked in the frame shown: six key caps (left,
// right, catch, shoot, slide, power) that light up when the frame's command holds
// them; a move of more than one column shows its count on the arrow.
class ReplayInputDisplay : public engine::Node {
public:
    static ReplayInputDisplay* create();
    void show(const FrameCommand& frame);

protected:
    ReplayInputDisplay() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    enum Cap { Left, Right, Catch, Shoot, Slide, Power, Caps };

    void light(Cap cap, bool on);

    std::array<engine::Node*, Caps> caps_{};
    std::array<engine::Label*, Caps> labels_{};
};
