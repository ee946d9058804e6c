/*
 * Places and sizes a scene from the director's visible area, read once in init() before
 * Node::init() runs.
 */
#include "platform/Scene.h"

#include "platform/Director.h"

namespace engine {

Scene* Scene::create()
{
    return engine::create<Scene>();
}

bool Scene::init()
{
    setAnchor({0.0f, 0.0f});
    const Director& director = Director::getInstance();
    setPosition(director.visibleOrigin());
    setContentSize(director.visibleSize());
    return Node::init();
}

}  // namespace engine
