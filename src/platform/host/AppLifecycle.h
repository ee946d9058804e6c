#pragma once

#include "platform/host/ViewSettings.h"

namespace engine {

// What the game's start-up object (AppDelegate) implements; the Application (or a
// test) calls it.
class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;

    // Asked before the view exists.
    virtual ViewSettings viewSettings() const { return {}; }
    // Runs once, before any frame: set up the director and run the first scene.
    // Returning false ends the application.
    virtual bool launch() = 0;
    // The window was minimised / restored. The game stops and restarts the frame
    // loop here (Director::stopFrames / startFrames).
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Whether the last enterBackground() kept all that was in play; a run that ends
    // without it ends with a failure status.
    virtual bool keptInPlay() const { return true; }
};

}  // namespace engine
