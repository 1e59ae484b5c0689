#pragma once

#include "engine/core/Scene.h"

namespace engine {

class LayerColor;

// A scene that stands in while the director changes from the running scene (out) to a new
// one (in). It owns both scenes' hooks: out exits and in enters when the transition says
// so; when it ends the director replaces it with the incoming scene.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    bool initWithDuration(float duration, Scene* inScene);
    float getDuration() const { return _duration; }
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               uint32_t parentFlags) override;

protected:
    // Out leaves the stage, in enters it; the visible scene switches.
    void swapScenes();
    // The incoming scene takes the transition's place.
    void finish();
    bool isInSceneShown() const { return _inSceneShown; }

private:
    float _duration = 0;
    Scene* _inScene = nullptr;   // retained
    Scene* _outScene = nullptr;  // retained
    bool _inSceneShown = false;
    bool _finished = false;
};

// Fades to a colour (black by default) over the first half, changes the scene at the
// middle, and fades back in over the second half.
class TransitionFade : public TransitionScene {
public:
    static constexpr float kFadeGlobalZOrder = 1e9f;

    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    LayerColor* getFadeLayer() const { return _fadeLayer; }

private:
    Color3B _color = Color3B::BLACK;
    LayerColor* _fadeLayer = nullptr;  // a child
};

}  // namespace engine
