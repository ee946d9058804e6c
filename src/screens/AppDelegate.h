#pragma once

#include "platform/AppLifecycle.h"

// The game's start-up: configures the engine, loads the settings, starts the ads
// and shows the title screen. In the background the frame loop stops and a game in
// play writes its snapshot.
class AppDelegate : public engine::AppLifecycle {
public:
    // The desktop host can leave the ads out (--no-ads); the game always has them.
    enum class Ads { On, Off };

    explicit AppDelegate(Ads ads = Ads::On) : ads_(ads) {}

    engine::ViewSettings viewSettings() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    bool fontsInstalled() const;
    bool imagesPresent() const;

    const Ads ads_;
};
