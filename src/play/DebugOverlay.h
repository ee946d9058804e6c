#pragma once

namespace engine {
class Node;
class Scene;
}
class Field;
class GameSession;

// The developer's toolbar and statistics overlay of the play screen, and the
// preview of the next line. Built only while DebugSetting::isDebugMode is on, which
// no screen of the shipped game turns on.
namespace DebugOverlay {

constexpr const char* layerName = "debug_information_layer";
constexpr const char* labelName = "debug_information_label";
constexpr const char* nextBlockLayerName = "debug_next_block_layer";

void buildToolbar(engine::Scene& scene, GameSession& session);
void buildOverlay(engine::Scene& scene);
void updateNextBlocks(engine::Node& scene, const Field& field);
void updateDebugInfo(engine::Node& scene, const GameSession& session);

} // namespace DebugOverlay
