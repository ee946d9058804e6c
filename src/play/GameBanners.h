#pragma once

#include <string>
#include <vector>

#include "platform/draw/Label.h"
#include "platform/scene/Retained.h"

namespace engine {
class Node;
class Scene;
}
class PlayData;

// The banners that mark the start and the end of a game, and the result screens
// that follow the end banner and wait for a touch to go on: home, or the daily
// screen after a daily game. All are layers of
// the game scene above the play screen and below the pause dialog.
namespace GameBanners {

constexpr const char* readyName = "Ready";
constexpr const char* clearName = "Clear";
constexpr const char* failedName = "Failed";
constexpr const char* overName = "GameOver";
constexpr const char* resultName = "GameResult";
constexpr int bannerZ = 8;
// Seconds into the start banner at which its second band, GO, comes in.
constexpr float goDelay = 1.2f;

// The picture files the banners draw, for the game scene to hold from its start.
std::vector<std::string> pictures();
void addStartBanner(engine::Scene& scene);
// clearName or failedName.
void addEndBanner(engine::Scene& scene, const char* name);
// `saved` false adds the line that says the game's records could not be saved.
void addResultScreen(engine::Scene& scene, const PlayData& playData, bool cleared, bool saved);

// The record panel of the result screens; null when it cannot be made.
engine::Node* CreatePlayDataLayer(const PlayData& playData);

// Labels in the result screens' styles holding every glyph those screens show, for
// the game scene to render ahead, one a frame, while the start banner is up: the
// first use of a font size, or of a large outlined glyph, costs milliseconds that
// the frame bringing up the result screen has no room for.
std::vector<engine::Retained<engine::Label>> createResultLabelsAhead();

} // namespace GameBanners
