#pragma once

#include <string>

#include "engine/core/Scene.h"

// A new scene named `name` (the name tests and the headless runner find it by) holding a new
// layer of type T, made by T::create(); null when either cannot be made.
template <typename T>
engine::Scene* sceneHolding(const std::string& name) {
    T* layer = T::create();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setName(name);
    scene->addChild(layer);
    return scene;
}
