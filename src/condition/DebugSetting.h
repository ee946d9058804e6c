#pragma once

// Developer switches; all off in the product. Main thread only.
namespace DebugSetting {

// Builds the developer toolbars of the home and play screens and the overlay.
extern bool isDebugMode;

// The autoplayer plays the game, and the screen stays on during play.
extern bool isAutoPlay;

// Setting handed to the autoplayer: 0, 1 or 2.
extern int autoPlayMode;

// Shows the numbers of the next line at the top of the play screen.
extern bool isNextBlockVisible;

// Shows the developer overlay with the live game statistics.
extern bool isDebugInformationVisible;

} // namespace DebugSetting
