/*
 * Clips a subtree by sending the renderer a bracketed sequence: the stencil's drawing first, as
 * the clip shape, then the node's own content. The stencil is held by reference count, outside the
 * child list, so its enter and exit hooks are forwarded by hand while it has no parent.
 */
#include "engine/render/ClippingNode.h"

#include <new>

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = new (std::nothrow) ClippingNode();
    if (node && node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::~ClippingNode() {
    setStencil(nullptr);
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // Retained before the old stencil is released, in case the old one holds the last reference to
    // the new one.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (isRunning() && ownsStencilHooks()) {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        _stencil->release();
    }
    _stencil = stencil;
    // _stencil is already the new node here, so the ownership test applies to it; null simply
    // skips the hooks.
    if (isRunning() && ownsStencilHooks()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownsStencilHooks()) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (ownsStencilHooks()) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Exit runs in the reverse order of enter: the stencil leaves before the node that brought it
    // in.
    if (ownsStencilHooks()) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (ownsStencilHooks()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                         uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!_stencil || !_stencil->isVisible()) {
        // Nothing to clip with: everything shows when inverted, nothing otherwise.
        if (_inverted) Node::visit(renderer, parentToWorld, parentFlags);
        return;
    }
    const float z = getGlobalZOrder();
    const AffineTransform nodeToWorld =
        AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    // The early returns lie above this point, so each group and clip opened here is also closed.
    renderer.pushGroup(z);
    renderer.beginClip(_inverted, _alphaThreshold, z);
    // The stencil takes this node's world transform as its parent's, whereas Node::visit below
    // gets the parent's.
    _stencil->visit(renderer, nodeToWorld, parentFlags);
    renderer.endClipShape(z);
    Node::visit(renderer, parentToWorld, parentFlags);
    renderer.endClip(z);
    renderer.popGroup();
}

}  // namespace engine
