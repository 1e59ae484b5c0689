#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
class EventDispatcher;
class RenderTexture;
class Armature;
}  // namespace engine

// Small services many scenes share. No state of its own beyond the delayed-call counter.
class UtilSet : public engine::Ref {
public:
    // The phases a node touch callback gets.
    enum NodeTouchPhase {
        kNodeTouchBegan = 0,
        kNodeTouchMoved = 1,
        kNodeTouchEnded = 2,
        kNodeTouchCancelled = 3,
    };
    // The node and the phase (a NodeTouchPhase).
    using NodeTouchCallback = std::function<void(engine::Node*, int)>;
    using WidgetTouchCallback = engine::ui::Widget::TouchCallback;

    static UtilSet* getInstance();

    // A transparent full-screen layer on the running scene that swallows every touch; the back
    // key still works. Shared with NodeHelper's lock through the tag: either refuses while one
    // is there and either unlock removes it.
    void lockScreen();
    void unlockScreen();
    // Whether either lock (this one or NodeHelper's) is on the running scene.
    bool isScreenLocked() const;

    // Reports touches that begin inside the node's bounding box, while the node and all its
    // ancestors are visible; the node is not moved.
    void addNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher,
                      const NodeTouchCallback& callback);

    // Renders the nodes centred into a new render texture of `size`, each scaled by the larger
    // of the texture-to-visible-area ratios of the two axes, then puts each node's geometry
    // back. The texture is filled on return; nothing holds it beyond the frame.
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes,
                                         const engine::Size& size);
    // As captureScreen, centred at the texture's centre plus `offset`, into an RGBA8888
    // texture with depth and stencil.
    engine::RenderTexture* captureScreenHZ(const std::vector<engine::Node*>& nodes,
                                           const engine::Size& size, const engine::Vec2& offset);

    // Calls `function` once, `delay` seconds from now. Bound to no node and not cancellable:
    // whatever it touches must outlive the delay.
    void delayInvoked(float delay, const std::function<void(float)>& function);

    // From min to max, both included, from lrand48 (never seeded: the same every launch).
    int random(int min, int max);

    bool isiPhoneSystem() const { return false; }
    bool isAndroidSystem() const { return true; }

    // Reads the armature file afresh, makes the armature and forgets the file's shared data.
    engine::Armature* createArmature(const std::string& file, const std::string& name);

    // The widget named `name` anywhere under root (null when absent or not a widget); a
    // non-empty callback becomes its touch listener.
    engine::ui::Widget* findViewByName(engine::Node* root, const std::string& name,
                                       const WidgetTouchCallback& callback = nullptr);
    // The same, as widget kind T (Button, ImageView, Text, CheckBox, Widget, Node); null when the
    // widget is of another kind, and then no callback is attached.
    template <typename T>
    T* findViewByName(engine::Node* root, const std::string& name,
                      const WidgetTouchCallback& callback = nullptr);

    static constexpr int kScreenLockTag = 34817;
    static constexpr int kScreenLockZOrder = 32767;
    static constexpr const char* kAlreadyLockedMessage = "lock layer is already exist.";
    static constexpr const char* kBadRangeMessage = "最小值大于最大值错误";

private:
    UtilSet() = default;
    engine::RenderTexture* capture(const std::vector<engine::Node*>& nodes,
                                   const engine::Size& size, const engine::Vec2& offset,
                                   bool withDepthStencil);

    static UtilSet* _instance;
    long _delayedCallCount = 0;
};

// Depth-first search of the whole tree under root (root included) for a node of that name.
engine::Node* findNodeByName(engine::Node* root, const std::string& name);

template <typename T>
T* UtilSet::findViewByName(engine::Node* root, const std::string& name,
                           const WidgetTouchCallback& callback) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(findNodeByName(root, name));
    T* view = dynamic_cast<T*>(widget);
    if (view && callback) widget->addTouchEventListener(callback);
    return view;
}
