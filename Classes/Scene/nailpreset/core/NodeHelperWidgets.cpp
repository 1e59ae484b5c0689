// Colour layers and the wiring of UI-editor widgets.
#include "Scene/nailpreset/core/NodeHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutParameter.h"

namespace {

// kKeepMargin is a marker compared exactly, so it cannot be set as a real margin: with a current
// 5, a wanted 12 gives 12 and the marker gives 5.
float keptOr(float current, float wanted) {
    return wanted == NodeHelper::kKeepMargin ? current : wanted;
}

}  // namespace

engine::LayerColor* NodeHelper::createLayerColor(const engine::Rect& rect,
                                                 const engine::Color4B& color) {
    engine::LayerColor* layer = engine::LayerColor::create(color);
    if (!layer) return nullptr;
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // A layer ignores its anchor for positioning by default. With that off, rect.origin places the
    // layer's middle: origin (100, 100) with size 40 by 20 covers x 80 to 120 and y 90 to 110.
    // Callers that want a corner there must change the anchor, as lockScreen does.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setPosition(rect.origin);
    layer->setContentSize(rect.size);
    return layer;
}

void NodeHelper::setLayerColorCenterOfScreen(engine::LayerColor* layer) {
    if (!layer) {
        engine::log("NodeHelper::setLayerColorCenterOfScreen: no layer");
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layer->setPosition(visible.width / 2, visible.height / 2);
    // The layer is resized too, so whatever size it had is replaced by the visible one.
    layer->setContentSize(visible);
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->setIgnoreAnchorPointForPosition(false);
}

engine::ui::Widget* NodeHelper::findViewByName(engine::Node* root, const std::string& name,
                                               const WidgetCallback& callback) {
    // The explicit template argument matters: without it, overload resolution would pick this same
    // non-template function and recurse without end.
    return findViewByName<engine::ui::Widget>(root, name, callback);
}

void NodeHelper::setButtonsEvent(engine::Node* root, const WidgetCallback& callback) {
    if (!root) return;
    for (engine::Node* child : root->getChildren()) {
        // The search goes down the tree until it meets a button and stops there, so children of a
        // button are not wired. The root itself is not tested, only what lies below it.
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
            button->addTouchEventListener(callback);
        } else {
            setButtonsEvent(child, callback);
        }
    }
}

void NodeHelper::widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right,
                                float bottom) {
    // A null widget and a widget without a layout parameter end in the same logged return.
    engine::ui::LayoutParameter* parameter = widget ? widget->getLayoutParameter() : nullptr;
    if (!parameter) {
        engine::log("NodeHelper::widgetMarginTo: %s has no layout parameter",
                    widget ? widget->getName().c_str() : "no widget");
        return;
    }
    // The old margin is read first so that single sides can change: (5, 5, 5, 5) with only top
    // given as 10 becomes (5, 10, 5, 5).
    const engine::ui::Margin old = parameter->getMargin();
    parameter->setMargin(engine::ui::Margin(keptOr(old.left, left), keptOr(old.top, top),
                                            keptOr(old.right, right), keptOr(old.bottom, bottom)));
}
