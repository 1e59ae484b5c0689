// Colour layers, widget look-up and wiring, and layout margins.
#include <string>
#include <vector>

#include "NodeHelperFixture.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParameter.h"

namespace nodehelper_test {
namespace {

using engine::ui::Widget;

TEST(NodeHelperColourLayer, CreatedCentredOnTheRectOriginWithTheRectSize) {
    engine::LayerColor* layer = NodeHelper::getInstance()->createLayerColor(
        engine::Rect(30, 40, 200, 100), engine::Color4B(10, 20, 30, 40));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getPosition(), engine::Vec2(30, 40));
    EXPECT_EQ(layer->getContentSize(), engine::Size(200, 100));
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(-70, -10, 200, 100));
}

class NodeHelperWidgets : public NodeHelperTest {
protected:
    // Buttons are 40x40 squares placed on a column each, so a tap reaches exactly one.
    template <typename T>
    T* addWidget(engine::Node* parent, const std::string& name, float column) {
        T* widget = T::create();
        widget->setName(name);
        widget->setContentSize(engine::Size(40, 40));
        widget->setAnchorPoint(engine::Vec2(0, 0));
        widget->setPosition(parent->convertToNodeSpace(engine::Vec2(column * 50, 0)));
        parent->addChild(widget);
        return widget;
    }
    engine::Vec2 columnCentre(float column) const { return {column * 50 + 20, 20}; }

    Widget::TouchCallback recorder() {
        return [this](engine::Ref* sender, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED)
                ended.push_back(static_cast<engine::Node*>(sender)->getName());
        };
    }

    std::vector<std::string> ended;
};

TEST_F(NodeHelperWidgets, FindViewByNameWiresTheWidgetItFinds) {
    engine::ui::Layout* panel = addWidget<engine::ui::Layout>(scene, "panel", 0);
    panel->setContentSize(engine::Size(0, 0));
    engine::ui::Button* ok = addWidget<engine::ui::Button>(panel, "ok", 1);
    Widget* found = NodeHelper::getInstance()->findViewByName(scene, "ok", recorder());
    EXPECT_EQ(found, ok);
    tap(columnCentre(1));
    EXPECT_EQ(ended, (std::vector<std::string>{"ok"}));
}

TEST_F(NodeHelperWidgets, APlainNodeOfThatNameIsNotAWidgetAndWiresNothing) {
    engine::Node* plain = engine::Node::create();
    plain->setName("plain");
    scene->addChild(plain);
    EXPECT_EQ(NodeHelper::getInstance()->findViewByName(scene, "plain", recorder()), nullptr);
    EXPECT_EQ(NodeHelper::getInstance()->findViewByName(scene, "missing", recorder()), nullptr);
    EXPECT_EQ(NodeHelper::getInstance()->findViewByName(nullptr, "plain", recorder()), nullptr);
}

TEST_F(NodeHelperWidgets, AnEmptyCallbackOnlyLooksTheWidgetUp) {
    engine::ui::Button* ok = addWidget<engine::ui::Button>(scene, "ok", 1);
    ok->addTouchEventListener(recorder());
    EXPECT_EQ(NodeHelper::getInstance()->findViewByName(scene, "ok", nullptr), ok);
    tap(columnCentre(1));
    EXPECT_EQ(ended, (std::vector<std::string>{"ok"})) << "the callback it had is kept";
}

TEST_F(NodeHelperWidgets, TheTypedFormGivesCheckBoxesOnly) {
    engine::ui::CheckBox* box = addWidget<engine::ui::CheckBox>(scene, "box", 1);
    addWidget<engine::ui::Button>(scene, "button", 2);
    NodeHelper* helper = NodeHelper::getInstance();
    EXPECT_EQ(helper->findViewByName<engine::ui::CheckBox>(scene, "box", recorder()), box);
    EXPECT_EQ(helper->findViewByName<engine::ui::CheckBox>(scene, "button", recorder()), nullptr);
    tap(columnCentre(1));
    tap(columnCentre(2));
    EXPECT_EQ(ended, (std::vector<std::string>{"box"})) << "a widget of another type is not wired";
}

TEST_F(NodeHelperWidgets, ButtonsEventReachesNestedButtonsButNotButtonsInsideButtons) {
    // scene > top(button) > inner(button, outside top's square)
    //       > panel > deep panel > deep(button)
    //       > plain node > loose(button)
    //       > label(widget, not a button)
    engine::ui::Button* top = addWidget<engine::ui::Button>(scene, "top", 0);
    addWidget<engine::ui::Button>(top, "inner", 1);
    engine::ui::Layout* panel = addWidget<engine::ui::Layout>(scene, "panel", 9);
    engine::ui::Layout* deepPanel = addWidget<engine::ui::Layout>(panel, "deepPanel", 9);
    addWidget<engine::ui::Button>(deepPanel, "deep", 2);
    engine::Node* plain = engine::Node::create();
    scene->addChild(plain);
    addWidget<engine::ui::Button>(plain, "loose", 3);
    Widget* label = addWidget<Widget>(scene, "label", 4);
    label->setTouchEnabled(true);

    NodeHelper::getInstance()->setButtonsEvent(scene, recorder());
    for (int column = 0; column <= 4; ++column)
        tap(columnCentre(column));
    EXPECT_EQ(ended, (std::vector<std::string>{"top", "deep", "loose"}));
    NodeHelper::getInstance()->setButtonsEvent(nullptr, recorder());
}

class NodeHelperMargin : public ::testing::Test {
protected:
    void SetUp() override {
        widget = Widget::create();
        widget->setPosition(7, 9);
        parameter = engine::ui::LayoutParameter::create();
        parameter->setMargin(engine::ui::Margin(1, 2, 3, 4));
        widget->setLayoutParameter(parameter);
    }
    Widget* widget = nullptr;
    engine::ui::LayoutParameter* parameter = nullptr;
};

TEST_F(NodeHelperMargin, EachSideAtMinus32768KeepsItsMargin) {
    constexpr float keep = NodeHelper::kKeepMargin;
    const struct {
        float left, top, right, bottom;
        engine::ui::Margin expected;
    } cases[] = {
        {keep, keep, keep, 40, {1, 2, 3, 40}},        {10, keep, keep, keep, {10, 2, 3, 4}},
        {keep, 20, 30, keep, {1, 20, 30, 4}},         {keep, keep, keep, keep, {1, 2, 3, 4}},
        {0, -5, 0.5f, -32767, {0, -5, 0.5f, -32767}},
    };
    for (const auto& c : cases) {
        parameter->setMargin(engine::ui::Margin(1, 2, 3, 4));
        NodeHelper::getInstance()->widgetMarginTo(widget, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(widget->getLayoutParameter(), parameter);
        const engine::ui::Margin m = parameter->getMargin();
        EXPECT_EQ(m, c.expected) << m.left << " " << m.top << " " << m.right << " " << m.bottom;
    }
    EXPECT_EQ(widget->getPosition(), engine::Vec2(7, 9)) << "no new layout is asked for";
}

TEST_F(NodeHelperMargin, AWidgetWithoutALayoutParameterIsLeftAlone) {
    Widget* bare = Widget::create();
    bare->setLayoutParameter(nullptr);
    NodeHelper::getInstance()->widgetMarginTo(bare, 1, 1, 1, 1);
    NodeHelper::getInstance()->widgetMarginTo(nullptr, 1, 1, 1, 1);
    EXPECT_EQ(bare->getLayoutParameter(), nullptr);
}

}  // namespace
}  // namespace nodehelper_test
