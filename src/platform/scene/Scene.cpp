/*
 * Builds a root node whose position and size init() takes once from the visible area of
 * NodeServices.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/NodeServices.h"

namespace engine {

Scene* Scene::create()
{
    return engine::create<Scene>();
}

bool Scene::init()
{
    setAnchor({0.0f, 0.0f});
    const Rect visible = NodeServices::visibleArea();
    setPosition(visible.origin());
    setContentSize(visible.size());
    return Node::init();
}

}  // namespace engine
