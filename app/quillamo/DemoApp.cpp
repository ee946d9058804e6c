/*
 * Prepares the engine at launch, in the order view, frame interval, design resolution, first
 * scene, reports failure when that scene cannot be created, and stops or restarts the frames as
 * the app changes between background and foreground.
 */
#include "DemoApp.h"

#include "play/GameMainScene.h"
#include "platform/Director.h"

bool DemoApp::launch()
{
    engine::Director& director = engine::Director::instance();
    if (!director.hasView()) {
        director.createView("quillamo", viewSettings());
    }
    director.setFrameInterval(1.0 / 60.0);
    director.setDesignResolution({1080.0f, 1920.0f}, engine::Director::Fit::ShowAll);
    engine::Scene* scene = GameMainScene::create();
    if (scene == nullptr) {
        return false;
    }
    director.runScene(scene);
    return true;
}

void DemoApp::enterBackground()
{
    engine::Director::instance().stopFrames();
}

void DemoApp::enterForeground()
{
    engine::Director::instance().startFrames();
}
