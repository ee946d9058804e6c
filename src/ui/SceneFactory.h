#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// The game's end, the pause dialog and the ad-loading screen all lead to the home
// screen, which sits above them (it starts games and shows the ads), and a daily
// game's end leads back to the daily screen, which starts it. They build those
// screens through this factory, which the application start fills, so no include
// points upwards.
class SceneFactory {
public:
    using Create = std::function<engine::Scene*()>;

    // How to build the home screen, and the picture files it draws.
    static void setHome(Create create, std::vector<std::string> pictures);
    // A new home screen; null while no factory has been registered.
    static engine::Scene* createHome();
    // Has the home screen's pictures read ahead, for a screen that leads there.
    static void preloadHome();

    // How to build the daily challenge's screen.
    static void setDaily(Create create);
    // A new daily screen; null while no factory has been registered.
    static engine::Scene* createDaily();

private:
    static Create home_;
    static Create daily_;
    static std::vector<std::string> homePictures_;
};
