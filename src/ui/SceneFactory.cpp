/*
 * Keeps the registered builders in static members, so setHome and setDaily must run before a
 * screen is asked for.
 */
#include "ui/SceneFactory.h"

#include <utility>

#include "platform/draw/TextureCache.h"

SceneFactory::Create SceneFactory::home_;
SceneFactory::Create SceneFactory::daily_;
std::vector<std::string> SceneFactory::homePictures_;

void SceneFactory::setHome(Create create, std::vector<std::string> pictures)
{
    home_ = std::move(create);
    homePictures_ = std::move(pictures);
}

engine::Scene* SceneFactory::createHome()
{
    // Calling an empty std::function would throw, so an unset builder gives null instead.
    return home_ ? home_() : nullptr;
}

void SceneFactory::preloadHome()
{
    engine::TextureCache::getInstance().preload(homePictures_);
}

void SceneFactory::setDaily(Create create)
{
    daily_ = std::move(create);
}

engine::Scene* SceneFactory::createDaily()
{
    return daily_ ? daily_() : nullptr;
}
