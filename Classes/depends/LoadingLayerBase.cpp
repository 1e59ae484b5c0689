#include "depends/LoadingLayerBase.h"

#include <utility>

using namespace engine;

namespace {

LoadingLayerBase::EntryFinishedHook& entryFinishedHook() {
    static LoadingLayerBase::EntryFinishedHook hook;
    return hook;
}

// A plain pointer holding one reference: nothing releases it during static destruction, when
// the engine it belongs to may already be gone.
LoadingLayerBase* keptLayer = nullptr;

void keep(LoadingLayerBase* layer) {
    if (layer == keptLayer) return;
    if (layer) layer->retain();
    LoadingLayerBase* previous = std::exchange(keptLayer, layer);
    if (previous) previous->release();
}

}  // namespace

void LoadingLayerBase::setEntryFinishedHook(EntryFinishedHook hook) {
    entryFinishedHook() = std::move(hook);
}

LoadingLayerBase* LoadingLayerBase::getCurrentLoadingLayer() {
    return keptLayer;
}

void LoadingLayerBase::dropCurrentLoadingLayer() {
    keep(nullptr);
}

LoadingLayerBase::~LoadingLayerBase() {
    // A subclass whose own initialisation failed is deleted while still kept.
    if (keptLayer == this) keptLayer = nullptr;
}

bool LoadingLayerBase::init() {
    if (!Layer::init()) return false;
    keep(this);
    return true;
}

void LoadingLayerBase::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Copied: the hook may replace itself while it runs.
    const EntryFinishedHook hook = entryFinishedHook();
    if (hook) hook();
}
