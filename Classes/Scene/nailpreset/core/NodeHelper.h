#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/ui/UIHelper.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
class Event;
class LayerColor;
class Node;
class Ref;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

// Stateless helpers on nodes, widgets and armatures shared by the nail salon and the map:
// touch wrappers, bone tap areas, the screen lock, widget wiring, capture, delayed calls,
// bone pictures and random numbers. One instance for the whole process, never freed.
class NodeHelper {
public:
    // What a node-event callback gets, by value, for every phase of a touch.
    struct _EventParams {
        engine::Ref* node = nullptr;  // the node that received the touch
        int phase = 0;                // 0 began, 1 moved, 2 ended, 3 cancelled
        engine::Touch* touch = nullptr;
        engine::Event* event = nullptr;

        bool isTouchBegan() const { return phase == 0; }
        bool isTouchMoved() const { return phase == 1; }
        bool isTouchEnded() const { return phase == 2; }
        bool isTouchCanceled() const { return phase == 3; }
    };
    using NodeEventCallback = std::function<void(_EventParams)>;
    using WidgetCallback = engine::ui::Widget::TouchCallback;

    static constexpr int kScreenLockTag = 34817;
    static constexpr float kScreenLockGlobalZOrder = 65534.0f;
    static constexpr int kScreenLockLocalZOrder = 65534;
    static constexpr int kKeepMargin = -32768;
    static constexpr int kKeyLength = 36;
    static constexpr const char* kNoBoneMessage = "The Bone is nullptr";
    static constexpr const char* kNoArmatureMessage = "The Armature is nullptr";
    static constexpr const char* kBadRangeMessage = "最小值大于最大值错误";

    static NodeHelper* getInstance();

    // Touches that begin on the node (inside its bounding box, with the node and every
    // ancestor visible) are taken and reported in all their phases; with `move` the node
    // follows the finger. The listener goes with the node.
    void setNodeEvent(engine::Node* node, bool move, const NodeEventCallback& callback,
                      bool swallow);
    void addNodeEvent(engine::Node* node, const NodeEventCallback& callback, bool swallow);
    // The node is dragged by the finger and swallows the touch.
    void addNodeMoveEvent(engine::Node* node, const NodeEventCallback& callback);
    // An invisible tap node over the bone's display as it is posed now, added to `parent`,
    // which must sit at the world origin (the tap node is placed in world coordinates).
    void addBoneEvent(engine::Node* parent, engine::Armature* armature, const std::string& boneName,
                      const NodeEventCallback& callback);
    // False when the node or any of its ancestors is hidden; a null node counts as visible.
    bool isAncestorsVisible(engine::Node* node) const;

    // A transparent layer over the running scene that swallows every touch. Shares its tag
    // with UtilSet's lock: neither locks while either lock is up, and either unlock removes it.
    void lockScreen();
    void unlockScreen();

    engine::LayerColor* createLayerColor(const engine::Rect& rect, const engine::Color4B& color);
    void setLayerColorCenterOfScreen(engine::LayerColor* layer);

    // The widget of that name under root (null when missing or of another type); a set
    // callback becomes its touch callback.
    engine::ui::Widget* findViewByName(engine::Node* root, const std::string& name,
                                       const WidgetCallback& callback);
    template <typename T>
    T* findViewByName(engine::Node* root, const std::string& name, const WidgetCallback& callback);
    // Every button under root, at any depth, gets the callback; buttons inside buttons do not.
    void setButtonsEvent(engine::Node* root, const WidgetCallback& callback);
    // Replaces the sides of the widget's layout margin that are not kKeepMargin; no relayout.
    void widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right,
                        float bottom);

    // Draws the nodes centred into a texture of `size`, scaled so the visible area covers it
    // (or at scale 1), and gives them their geometry back. The picture is complete on return.
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes,
                                         const engine::Size& size, bool fixedScale);

    // Calls `function` once after `delay` seconds. With a node the call is one of the node's
    // actions and dies with them; without one it is a scheduler timer that outlives scenes.
    std::string delayInvoked(float delay, const std::function<void()>& function,
                             engine::Node* node = nullptr);
    // 36 letters in 8-4-4-4-12 groups joined by "-".
    std::string randomUUID(bool lowerCase) const;

    // Shows the picture (or the sprite's frame) as the bone's display 0.
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName,
                        const std::string& picturePath);
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName,
                        engine::Sprite* sprite);
    // Premultiplied-alpha blending on every bone.
    void setBonesBlendFuncAlpha(engine::Armature* armature);

    // From min to max, both included, from lrand48 (never seeded: the same every launch).
    int randomI(int min, int max) const;

private:
    NodeHelper() = default;

    static NodeHelper* _pHelper;
};

template <typename T>
T* NodeHelper::findViewByName(engine::Node* root, const std::string& name,
                              const WidgetCallback& callback) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(root, name);
    T* view = dynamic_cast<T*>(widget);
    if (view && callback) widget->addTouchEventListener(callback);
    return view;
}
