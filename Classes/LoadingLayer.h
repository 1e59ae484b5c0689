#pragma once

#include "depends/LoadingLayerBase.h"

class StudioLayer;

// What the player sees while a scene change loads: the loading background and the animated
// "loading.csb" layout. The framework base reports the end of its entry to the controller.
class LoadingLayer : public LoadingLayerBase {
public:
    ENGINE_CREATE_FUNC(LoadingLayer)

    bool init() override;
    void onEnter() override;
    void onExit() override;

    StudioLayer* getStudioLayer() const { return m_pStudioLayer; }

    static constexpr const char* kBackground = "content/bg/loading/loading_bg.png";
    static constexpr const char* kLayout = "loading.csb";
    static constexpr const char* kLoopTimeline = "standby";
    static constexpr const char* kEnterSound = "sound/ui/magic.mp3";
    static constexpr int kBackgroundZOrder = 1;
    static constexpr int kLayoutZOrder = 100;

private:
    // A child of this layer, which holds it.
    StudioLayer* m_pStudioLayer = nullptr;
};
