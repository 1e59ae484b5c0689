/*
 * Builds the three stacked layers that hold a screen's nodes and ties the layer's place in the
 * back-key chain to onEnter() and onExit(). A subclass that overrides either must call this
 * version, or it is never registered or stays in the chain after leaving.
 */
#include "depends/CFLayer.h"

#include "depends/KeypadDispatchCenter.h"
#include "engine/base/Log.h"

using namespace engine;

CFLayer* CFLayer::create() {
    return createAutoreleased<CFLayer>();
}

CFLayer::~CFLayer() {
    // A layer normally leaves the chain in onExit; this covers one destroyed while on stage.
    KeypadDispatchCenter::getInstance()->unregisterLayer(this);
}

bool CFLayer::init() {
    if (!Layer::init()) return false;
    _bgLayer = Layer::create();
    _contentLayer = Layer::create();
    _uiLayer = Layer::create();
    if (!_bgLayer || !_contentLayer || !_uiLayer) return false;
    addChild(_bgLayer, kBgLayerZ);
    addChild(_contentLayer, kContentLayerZ);
    addChild(_uiLayer, kUILayerZ);
    return true;
}

void CFLayer::addToBgLayer(Node* node, int zOrder, int tag) {
    addTo(_bgLayer, node, zOrder, tag);
}

void CFLayer::addToContentLayer(Node* node, int zOrder, int tag) {
    addTo(_contentLayer, node, zOrder, tag);
}

void CFLayer::addToUILayer(Node* node, int zOrder, int tag) {
    addTo(_uiLayer, node, zOrder, tag);
}

void CFLayer::addTo(Layer* layer, Node* node, int zOrder, int tag) {
    // A null layer means init() has not run or has failed; the node is then dropped with a log
    // line.
    if (!node || !layer) {
        log("CFLayer: nothing to add");
        return;
    }
    if (tag == Node::INVALID_TAG) {
        layer->addChild(node, zOrder);
    } else {
        layer->addChild(node, zOrder, tag);
    }
}

void CFLayer::onEnter() {
    Layer::onEnter();
    KeypadDispatchCenter::getInstance()->registerLayer(this);
}

void CFLayer::onExit() {
    KeypadDispatchCenter::getInstance()->unregisterLayer(this);
    Layer::onExit();
}

bool CFLayer::onBackKeyDown() {
    // Unhandled by default, so dispatchBackKey() goes on to the next older layer.
    return false;
}
