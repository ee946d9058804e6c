#pragma once

#include <functional>

namespace engine {
class Scene;
}

// The game's end, the pause dialog and the ad-loading screen all lead to the home
// screen, which sits above them (it starts games and shows the ads). They build it
// through this factory, which the application start fills, so no include points
// upwards.
class SceneFactory {
public:
    using Create = std::function<engine::Scene*()>;

    static void setHome(Create create);
    // A new home screen; null while no factory has been registered.
    static engine::Scene* createHome();

private:
    static Create home_;
};
