#pragma once

#include <string>

#include "engine/core/Layer.h"

// The base of every screen: a background, a content and a UI layer stacked at z 0, 50 and 100,
// and a place in the back-key chain while the layer is on stage.
class CFLayer : public engine::Layer {
public:
    static constexpr int kBgLayerZ = 0;
    static constexpr int kContentLayerZ = 50;
    static constexpr int kUILayerZ = 100;

    static CFLayer* create();
    ~CFLayer() override;

    bool init() override;

    // A tag of Node::INVALID_TAG keeps the node's own tag.
    void addToBgLayer(engine::Node* node, int zOrder = 0, int tag = engine::Node::INVALID_TAG);
    void addToContentLayer(engine::Node* node, int zOrder = 0, int tag = engine::Node::INVALID_TAG);
    void addToUILayer(engine::Node* node, int zOrder = 0, int tag = engine::Node::INVALID_TAG);

    engine::Layer* getBgLayer() const { return _bgLayer; }
    engine::Layer* getContentLayer() const { return _contentLayer; }
    engine::Layer* getUILayer() const { return _uiLayer; }

    void onEnter() override;
    void onExit() override;

    // The back key, asked while this layer is on stage (newest layer first). True stops it here.
    virtual bool onBackKeyDown();

private:
    static void addTo(engine::Layer* layer, engine::Node* node, int zOrder, int tag);

    engine::Layer* _bgLayer = nullptr;  // children, held by the node tree
    engine::Layer* _contentLayer = nullptr;
    engine::Layer* _uiLayer = nullptr;
};
