#pragma once

#include <memory>

#include "platform/host/AppLifecycle.h"

class ReplayData;

// The game's start-up: configures the engine, loads the settings, starts the ads
// and shows the title screen. In the background the frame loop stops and a game in
// play writes its snapshot.
class AppDelegate : public engine::AppLifecycle {
public:
    // The ads keep time by the wall clock in a window, by the frames in a headless
    // run (so that it repeats); the desktop host can leave them out (--no-ads).
    enum class Ads { On, OnFrameClock, Off };

    // With a replay, the game opens on its viewer instead of the title (--replay);
    // the viewer's way back leads home.
    explicit AppDelegate(Ads ads = Ads::On, std::shared_ptr<const ReplayData> replay = nullptr)
        : ads_(ads), replay_(std::move(replay))
    {
    }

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
    const std::shared_ptr<const ReplayData> replay_;
};
