/*
 * Sends simulated touches through the event dispatcher to buttons, check boxes and plain node
 * listeners, and checks who gets them and in what order. The fixtures' listeners write what they
 * receive into shared lists and counters, which the tests compare after each gesture. A touch is
 * offered from front to back, and a widget that swallows it keeps it from those behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

namespace ui_test {
namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::CheckBox;
using engine::ui::Layout;
using engine::ui::Widget;
using Type = Widget::TouchEventType;

class WidgetTouchTest : public UiSceneTest {
protected:
    // A 100 x 50 button centred on (100, 100): x 50..150, y 75..125.
    Button* addButton(Node* parent, float x = 100, float y = 100) {
        Button* button = Button::create();
        button->setContentSize(Size(100, 50));
        button->setPosition(x, y);
        // Records the phases of a touch in order, while the click listener below counts
        // separately, so a test can tell an ended touch from a click.
        button->addTouchEventListener([this](engine::Ref*, Type type) { events.push_back(type); });
        button->addClickEventListener([this](engine::Ref*) { ++clicks; });
        parent->addChild(button);
        return button;
    }

    // A plain node's listener covering the whole scene, as a drag layer would be.
    engine::EventListenerTouchOneByOne* addSceneListener(bool swallow) {
        Node* layer = Node::create();
        layer->setContentSize(Size(640, 960));
        // Order -1 puts the layer behind nodes added with the default order, so buttons are asked
        // before it.
        scene()->addChild(layer, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++layerTouches;
            // Returning true claims the touch without looking at its position.
            return true;
        };
        // Ties the listener's turn to the layer's place in the scene instead of a fixed number.
        scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        return listener;
    }

    std::vector<Type> events;
    int clicks = 0;
    int layerTouches = 0;
};

TEST_F(WidgetTouchTest, ReleaseInsideEndsAndClicksReleaseOutsideCancels) {
    Button* button = addButton(scene());
    press(100, 100);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getShownLook(), Button::Look::PRESSED);
    moveTo(110, 105);
    release();
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(100, 100));
    EXPECT_EQ(button->getTouchMovePosition(), Vec2(110, 105));
    // The release brings no position of its own, so the end is the last place moved to.
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(110, 105));

    // `clicks` is not reset, so the 1 expected at the end means that the second gesture added
    // none.
    events.clear();
    press(100, 100);
    moveTo(300, 300);
    // The highlight goes as soon as the finger is outside, before the release.
    EXPECT_FALSE(button->isHighlighted());
    release();
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, PressThatLeavesAndComesBackStillEnds) {
    addButton(scene());
    press(100, 100);
    // Well outside the button. What counts is where the finger is at the release, and (120, 90) is
    // inside again.
    moveTo(400, 100);
    moveTo(120, 90);
    release();
    EXPECT_EQ(events.back(), Type::ENDED);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, SystemCancelGivesCanceledWithoutClick) {
    addButton(scene());
    press(100, 100);
    // The finger is still on the button, so the cancel alone is what prevents the click.
    cancel();
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
    EXPECT_EQ(clicks, 0);
}

// One way to make a button refuse touches. `prepare` is a plain function pointer, so its lambdas
// cannot capture and get the button and its parent as arguments; `label` names the case in a
// failure.
struct Refusal {
    const char* label;
    void (*prepare)(Button* button, Layout* parent);
};

TEST_F(WidgetTouchTest, UntouchableButtonsLetTheTouchThroughToTheNodeBelow) {
    const Refusal cases[] = {
        {"disabled", [](Button* b, Layout*) { b->setEnabled(false); }},
        {"touch off", [](Button* b, Layout*) { b->setTouchEnabled(false); }},
        {"hidden", [](Button* b, Layout*) { b->setVisible(false); }},
        {"parent hidden", [](Button*, Layout* p) { p->setVisible(false); }},
        {"parent disabled", [](Button*, Layout* p) { p->setEnabled(false); }},
    };
    addSceneListener(true);
    for (const Refusal& refusal : cases) {
        // A new parent and button for each case, so that no setting carries over to the next.
        Layout* parent = Layout::create();
        parent->setContentSize(Size(640, 960));
        scene()->addChild(parent);
        Button* button = addButton(parent);
        refusal.prepare(button, parent);
        events.clear();
        layerTouches = 0;
        tap(100, 100);
        EXPECT_TRUE(events.empty()) << refusal.label;
        EXPECT_EQ(layerTouches, 1) << refusal.label;
        // Otherwise this case's button would stay in the scene during the following taps.
        parent->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, DisabledButtonShowsTheDisabledLook) {
    Button* button = addButton(scene());
    button->setEnabled(false);
    EXPECT_FALSE(button->isBright());
    EXPECT_EQ(button->getShownLook(), Button::Look::DISABLED);
    // Enabling brings the normal look back without another call.
    button->setEnabled(true);
    EXPECT_EQ(button->getShownLook(), Button::Look::NORMAL);
}

TEST_F(WidgetTouchTest, ButtonAboveTakesTheTouchFromTheDragLayerBelow) {
    // The layer itself does not swallow, so its count of 0 after the first tap is the button's
    // doing: a button swallows by default.
    addSceneListener(false);
    addButton(scene());
    tap(100, 100);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layerTouches, 0);
    tap(400, 400);  // outside the button
    // Shows that the layer does listen, which gives the earlier 0 its meaning.
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(WidgetTouchTest, NotSwallowingButtonSharesTheTouch) {
    addSceneListener(false);
    Button* button = addButton(scene());
    // The one difference from the test before: now both the button and the layer get the tap.
    button->setSwallowTouches(false);
    tap(100, 100);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layerTouches, 1);
}

TEST_F(WidgetTouchTest, PlainNodeInFrontOfAButtonIsAskedFirst) {
    addButton(scene());
    Node* front = Node::create();
    // Order 10 puts the node in front. It has no size, but its listener claims touches anywhere,
    // so the button behind gets nothing.
    scene()->addChild(front, 10);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++layerTouches;
        return true;
    };
    scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, front);
    tap(100, 100);
    EXPECT_EQ(layerTouches, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouchTest, ClippingPanelLimitsWhereItsChildrenAreHit) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(100, 200));  // x 0..100, y 0..200
    panel->setClippingEnabled(true);
    scene()->addChild(panel);
    addButton(panel, 100, 100);  // half inside: x 50..150
    // On the button's left half and inside the panel.
    tap(75, 100);
    EXPECT_EQ(clicks, 1);
    tap(125, 100);  // on the button, but clipped away
    EXPECT_EQ(clicks, 1);
    panel->setClippingEnabled(false);
    // The same tap as before now counts, so clipping was what kept it out.
    tap(125, 100);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTouchTest, ButtonWithoutPressedPictureZoomsWhilePressed) {
    Button* button = addButton(scene());
    button->setZoomScale(0.2f);
    EXPECT_FLOAT_EQ(button->getShownPictureScale(), 1.0f);
    press(100, 100);
    // The zoom scale is added to the normal size: 1 + 0.2 = 1.2.
    EXPECT_FLOAT_EQ(button->getShownPictureScale(), 1.2f);
    release();
    EXPECT_FLOAT_EQ(button->getShownPictureScale(), 1.0f);
}

TEST_F(WidgetTouchTest, CallbackMayRemoveTheButton) {
    Button* button = addButton(scene());
    button->addTouchEventListener([](engine::Ref* sender, Type type) {
        // The button leaves the scene in the middle of handling its own touch; the click must
        // still be reported.
        if (type == Type::ENDED) static_cast<Node*>(sender)->removeFromParent();
    });
    tap(100, 100);
    EXPECT_EQ(button->getReferenceCount(), 1u);  // only the autorelease pool still holds it
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, ButtonMovedToAnotherParentKeepsTakingTouches) {
    Button* button = addButton(scene());
    // Holds the button while it has no parent.
    engine::RefPtr<Button> keep(button);
    button->removeFromParent();  // cleans up: drops its listener
    tap(100, 100);
    EXPECT_EQ(clicks, 0);
    Layout* panel = Layout::create();
    panel->setContentSize(Size(640, 960));
    scene()->addChild(panel);
    // The button still has its position (100, 100), and the panel lies at the origin, so the same
    // tap hits it once joining the scene makes it listen again.
    panel->addChild(button);
    tap(100, 100);
    EXPECT_EQ(clicks, 1);
}

// A 60 x 60 box centred on (200, 200). Its two listeners append to one list, so the order between
// them can be checked.
class CheckBoxTest : public UiSceneTest {
protected:
    CheckBox* addBox() {
        CheckBox* box = CheckBox::create();
        box->setContentSize(Size(60, 60));
        box->setPosition(200, 200);
        box->addEventListener([this](engine::Ref*, CheckBox::EventType type) {
            order.push_back(type == CheckBox::EventType::SELECTED ? "selected" : "unselected");
        });
        box->addTouchEventListener([this](engine::Ref*, Type type) {
            // Other phases are left out, so a touch that was cancelled leaves the list empty.
            if (type == Type::ENDED) order.push_back("ended");
        });
        scene()->addChild(box);
        return box;
    }
    std::vector<std::string> order;
};

TEST_F(CheckBoxTest, TapsFlipTheStateAndReportAfterTheTouchEnds) {
    CheckBox* box = addBox();
    tap(200, 200);
    EXPECT_TRUE(box->isSelected());
    tap(200, 200);
    EXPECT_FALSE(box->isSelected());
    // By the time the change is reported, the touch listener has already had its ENDED.
    EXPECT_EQ(order, (std::vector<std::string>{"ended", "selected", "ended", "unselected"}));
}

TEST_F(CheckBoxTest, SettingTheStateFromCodeReportsNothing) {
    CheckBox* box = addBox();
    box->setSelected(true);
    box->setSelected(false);
    // Leaves the box selected, so the tap below must turn it off and report "unselected".
    box->setSelected(true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(order.empty());
    tap(200, 200);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(order.back(), "unselected");
}

TEST_F(CheckBoxTest, ReleaseOutsideKeepsTheState) {
    CheckBox* box = addBox();
    press(200, 200);
    // Outside the box's 170..230, so the release cancels instead of flipping the state.
    moveTo(500, 500);
    release();
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace ui_test
