#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

// A sprite read from a layout file: a plain engine sprite that also keeps its layout rule
// and timeline key.
class LayoutSprite : public Sprite {
public:
    LayoutSprite();
    static LayoutSprite* create();
    bool init() override;

    void setLayoutParameter(LayoutParameter* parameter) { _layoutParameter = parameter; }
    LayoutParameter* getLayoutParameter() const { return _layoutParameter.get(); }
    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }

private:
    RefPtr<LayoutParameter> _layoutParameter;
    int _actionTag = -1;
};

}  // namespace ui
}  // namespace engine
