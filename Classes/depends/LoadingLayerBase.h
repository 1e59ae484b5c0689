#pragma once

#include <functional>

#include "engine/core/Layer.h"

// The base of the loading screen's layer. The newest loading layer that initialised is kept
// alive here (one reference; the one kept before is let go), so a loading layer made at launch
// survives until the first scene change makes the next one. When a loading layer's entry
// transition ends it runs the hook the game set, which tells the scene controller the loading
// screen is ready.
class LoadingLayerBase : public engine::Layer {
public:
    using EntryFinishedHook = std::function<void()>;

    static void setEntryFinishedHook(EntryFinishedHook hook);
    // The loading layer kept now, or null.
    static LoadingLayerBase* getCurrentLoadingLayer();
    // Lets the kept layer go (for shutting down and for tests).
    static void dropCurrentLoadingLayer();

    ~LoadingLayerBase() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
};
