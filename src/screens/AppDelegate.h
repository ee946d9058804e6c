#pragma once

#include "platform/AppLifecycle.h"

// The game's start-up: configures the engine, loads the settings, starts the ads
// and shows the title screen. In the background the frame loop stops and a game in
// play writes its snapshot.
class AppDelegate : public engine::AppLifecycle {
public:
    // The ads keep time by the wall clock in a window, by the frames in a headless
    // run (so that it repeats); the desktop host can leave them out (--no-ads).
    enum class Ads { On, OnFrameClock, Off };

    explicit AppDelegate(Ads ads = Ads::On) : ads_(ads) {}

    engine::ViewSettings viewSettings() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    bool keptInPlay() const override { return keptInPlay_; }

    // Hands the engine and the lower layers what they must know of the game: its
    // font table, the name of its data, the way home. launch() calls it, and so does
    // every program that runs the game's layers without launching.
    static void registerGame();

private:
    bool fontsInstalled() const;
    bool imagesPresent() const;

    const Ads ads_;
    bool keptInPlay_ = true;
};
