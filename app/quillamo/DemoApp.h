#pragma once

#include "platform/AppLifecycle.h"

// TEMPORARY: the host's start-up object until the game's own (AppDelegate, with the
// title screen) lands; it sets the engine up the way the game will and shows
// DemoScene. Delete both when the title screen exists.
class DemoApp : public engine::AppLifecycle {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};
