#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scene/nailpreset/finger/FingerLayer.h"
#include "depends/component/SingleTon.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// The owner of the salon's five finger canvases for one visit: the salon fills it when it is
// built and empties it when it goes, so a finger keeps its design while its design screen is
// closed and opened again. Hands the canvases out by finger, forwards per-finger work to them,
// renders them and copies one finger's design onto the other four.
class NailController : public SingleTon<NailController> {
public:
    using FingerType = FingerLayer::FingerType;
    using Renders = std::map<FingerType, engine::RenderTexture*>;

    // The five canvases, fingers 1 to 5 in order; a second call adds none.
    void loadData();
    // Every canvas leaves its parent and goes.
    void clearData();

    // The canvas of that finger, made (and kept) when there is none. Null for a type that is
    // not a finger (logged).
    FingerLayer* findFingerLayer(const FingerType& type);
    FingerLayer* getFingerLayerByType(const FingerType& type) { return findFingerLayer(type); }
    const std::vector<FingerLayer*>& getFingerLayers() const { return _fingerLayers; }

    // Renders live until the end of the frame unless the caller holds them; null (logged)
    // without a renderer.
    engine::RenderTexture* renderDesignNail(const FingerType& type);
    // One render per finger, by ascending finger; fingers that could not render are left out.
    Renders renderAllDesignNail();
    // The other four fingers get the source's paint, sticker, gems and decorations.
    void applyToAllNail(const FingerType& source);

    void addFingerGem(const FingerType& type, const std::string& path);
    void addFingerDecorate(const FingerType& type, const std::string& path);
    void setFingerStickerScribble(const FingerType& type, const std::string& path);
    void setFingerStickerSkin(const FingerType& type, const std::string& path);
    void setFingerUseBrush(const FingerType& type, const std::string& path);
    void setPaintEnable(const FingerType& type, bool enable);
    void setFingersStencil(const std::string& path);
    void setFingerHighLight(const std::string& path);

    // Shows a finger's canvas on `host` at local z `z`, taken from wherever it was without
    // being cleaned up. Null when there is no such finger.
    FingerLayer* showFingerLayer(const FingerType& type, engine::Node* host, int z);
    // For a screen that shows a canvas: takes every canvas off `host` without cleaning it up,
    // so its touches and actions still work on the next screen. A host calls it before it is
    // cleaned up (its cleanup()) and in its destructor.
    void releaseFingerLayers(engine::Node* host);

private:
    friend class SingleTon<NailController>;
    NailController() = default;
    // Canvases still held at process exit are left to the system: the engine is gone by then.
    ~NailController() = default;

    FingerLayer* addFingerLayer(FingerType type);

    std::vector<FingerLayer*> _fingerLayers;  // one reference each, at most one per finger
};
