#pragma once

#include "engine/core/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or only where it does not, when
// inverted). With an alpha threshold below 1, textured stencil pixels whose alpha is at or
// below the threshold leave a hole: threshold 0 keeps every pixel that is not fully
// transparent. Clipping nodes nest (up to 8 deep, one stencil bit each). The stencil is placed
// in the clipping node's space and gets the same enter/exit hooks as a child, but is never
// drawn in colour.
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
    Node* _stencil = nullptr;  // retained
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace engine
