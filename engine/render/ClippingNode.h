#pragma once

#include "engine/core/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or only where it does not, when
// inverted). With an alpha threshold below 1, textured stencil pixels whose alpha is at or
// below the threshold leave a hole: threshold 0 keeps every pixel that is not fully
// transparent. Clipping nodes nest (up to 8 deep, one stencil bit each). The stencil is placed
// in the clipping node's space. A stencil without a parent gets the clipping node's enter/exit
// hooks and is never drawn in colour; a stencil that is also in the tree (a child showing the
// same picture, say) gets its hooks from its parent and draws there as any node.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    bool init() override;
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               uint32_t parentFlags) override;

protected:
    ClippingNode() = default;

private:
    bool ownsStencilHooks() const { return _stencil && !_stencil->getParent(); }

    Node* _stencil = nullptr;  // retained
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace engine
