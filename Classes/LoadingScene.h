#pragma once

#include "engine/core/Scene.h"

// The scene every change passes through. Building one tells the controller that loading is
// possible; the end of its entry fade frees every texture the previous scene left behind.
class LoadingScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(LoadingScene)

    bool init() override;
    // Adds the loading layer unless it already sits in some scene.
    void addLoadingLayer(engine::Node* layer);
    void onEnterTransitionDidFinish() override;

    static constexpr const char* kSceneName = "LoadingScene";
};
