#pragma once

#include "engine/core/Layer.h"

namespace engine {
class Scene;
}

// The splash: the studio logo for five seconds, then the home screen through the loading
// road. A plain layer: no back key, no buttons.
class DefaultScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DefaultScene)
    // A scene named "DefaultScene" holding a new splash layer.
    static engine::Scene* scene();

    ~DefaultScene() override;
    bool init() override;

    static constexpr const char* kSceneName = "DefaultScene";
    static constexpr const char* kLogo = "content/default/studio_loading.jpg";
    static constexpr const char* kLaunchEvent = "zentor2.0_studio";
    static constexpr float kShowSeconds = 5.0f;
};
