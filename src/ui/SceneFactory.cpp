#include "ui/SceneFactory.h"

#include <utility>

SceneFactory::Create SceneFactory::home_;

void SceneFactory::setHome(Create create)
{
    home_ = std::move(create);
}

engine::Scene* SceneFactory::createHome()
{
    return home_ ? home_() : nullptr;
}
