#pragma once

#include "play/FrameEvents.h"

namespace engine {
class Node;
}

// The short-lived announcements over the board: the chain count where the shot
// landed, the points of every erased and dropped block, the bonuses, and the flash
// of the power move.
namespace FloatingLabels {

void chain(engine::Node& scene, const FrameEvents::ChainLabel& label);
void points(engine::Node& scene, const FrameEvents::PointLabel& label);
void bonus(engine::Node& scene, const FrameEvents::BonusLabel& label);
void powerFlash(engine::Node& scene);

} // namespace FloatingLabels
