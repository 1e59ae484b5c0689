// Widget lookup by name, in both forms: what is found, and when the touch callback is attached.
#include <string>
#include <vector>

#include "ShellTestFixture.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "myutils/UtilSet.h"
#include "support/GLTestContext.h"

namespace shell_test {
namespace {

using engine::ui::Widget;

// Builds a small tree of widgets and plain nodes in a running scene and looks them up through both
// forms of UtilSet::findViewByName. place puts a widget into a numbered slot and records its name
// in _slots; tapWidget turns the name back into a slot and sends a touch to the middle of it.
// Callbacks made by answerAs add their name to _answered, so the list that tapWidget returns tells
// which listeners were attached. place and tapWidget share the slot geometry and have to change
// together.
class FindViewByNameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GL_TEST_REQUIRE();
        _scene = engine::Scene::create();
        runFirstScene(_scene);
        _root = engine::ui::Layout::create();
        _root->setName("root");
        _scene->addChild(_root);
        engine::Node* group = engine::Node::create();  // a plain node between widgets
        group->setName("group");
        // The button and the image hang below this plain node, so a lookup that descended through
        // widgets alone would miss them.
        _root->addChild(group);
        // Slots must run 0, 1, 2, 3 in the order of the calls, because tapWidget takes a name's
        // index in _slots as its slot.
        place(group, engine::ui::Button::create(), "button", 0);
        place(group, engine::ui::ImageView::create(), "image", 1);
        place(_root, engine::ui::Text::create(), "text", 2);
        place(_root, engine::ui::CheckBox::create(), "check", 3);
        // Added without place, so it has no slot and cannot be tapped.
        engine::Node* plain = engine::Node::create();
        plain->setName("plain");
        group->addChild(plain);
        advance(kFrame);
    }

    // Widgets side by side, 100 points wide, each taking touches.
    void place(engine::Node* parent, Widget* widget, const std::string& name, int slot) {
        widget->setName(name);
        widget->setContentSize(engine::Size(100, 100));
        // With the anchor in the lower left corner the position is that corner: slot 2 covers x
        // from 320 to 420 and y from 100 to 200, with a gap of 50 to the next slot.
        widget->setAnchorPoint(engine::Vec2(0, 0));
        widget->setPosition(20 + slot * 150, 100);
        // Touches are on for every placed widget, so a tap without an answer means that no
        // callback was attached.
        widget->setTouchEnabled(true);
        parent->addChild(widget);
        _slots.push_back(name);
    }

    // Taps the named widget; the names of the callbacks that answered.
    std::vector<std::string> tapWidget(const std::string& name) {
        _answered.clear();
        for (size_t slot = 0; slot < _slots.size(); ++slot) {
            // A name that was not placed sends no touch and gives an empty list, just like a
            // widget without a callback, so a misspelt name can pass an emptiness check.
            if (_slots[slot] != name) continue;
            // The middle of the slot: for slot 1 this is x 220, halfway between 170 and 270.
            const engine::TouchPoint finger{1, engine::Vec2(70 + slot * 150.0f, 150)};
            auto* view = engine::Director::getInstance()->getOpenGLView();
            view->dispatchTouches(engine::TouchPhase::BEGAN, {finger});
            view->dispatchTouches(engine::TouchPhase::ENDED, {finger});
        }
        return _answered;
    }

    // Noting ENDED alone gives one name per tap, although the listener can hear of the other touch
    // phases too. The callback keeps a pointer to the fixture and must not be called after it is
    // gone.
    UtilSet::WidgetTouchCallback answerAs(const std::string& name) {
        return [this, name](engine::Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) _answered.push_back(name);
        };
    }

    engine::Scene* _scene = nullptr;
    engine::ui::Layout* _root = nullptr;
    std::vector<std::string> _slots;
    std::vector<std::string> _answered;
};

TEST_F(FindViewByNameTest, FindsWidgetsAnywhereUnderTheRoot) {
    UtilSet* util = UtilSet::getInstance();
    // The root counts as a match for its own name.
    for (const char* name : {"button", "image", "text", "check", "root"}) {
        Widget* widget = util->findViewByName(_root, name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->getName(), name);
    }
    EXPECT_EQ(util->findViewByName(_root, "missing"), nullptr);
    // A node of that name that is not a widget is not a view.
    EXPECT_EQ(util->findViewByName(_root, "plain"), nullptr);
    EXPECT_EQ(util->findViewByName(_root, "group"), nullptr);
    EXPECT_EQ(util->findViewByName(nullptr, "button"), nullptr);
}

TEST_F(FindViewByNameTest, CallbackBecomesTheTouchListenerOfAWidgetFound) {
    UtilSet* util = UtilSet::getInstance();
    ASSERT_NE(util->findViewByName(_root, "image", answerAs("image")), nullptr);
    EXPECT_EQ(tapWidget("image"), std::vector<std::string>{"image"});
    // The button was not looked up with a callback, so it stays silent even though it takes
    // touches.
    EXPECT_TRUE(tapWidget("button").empty());
    // No callback given: nothing is attached.
    ASSERT_NE(util->findViewByName(_root, "text"), nullptr);
    EXPECT_TRUE(tapWidget("text").empty());
}

TEST_F(FindViewByNameTest, TypedFormGivesTheWidgetOnlyWhenOfThatKind) {
    UtilSet* util = UtilSet::getInstance();
    EXPECT_NE(util->findViewByName<engine::ui::Button>(_root, "button"), nullptr);
    EXPECT_NE(util->findViewByName<engine::ui::ImageView>(_root, "image"), nullptr);
    EXPECT_NE(util->findViewByName<engine::ui::Text>(_root, "text"), nullptr);
    EXPECT_NE(util->findViewByName<engine::ui::CheckBox>(_root, "check"), nullptr);
    EXPECT_NE(util->findViewByName<Widget>(_root, "check"), nullptr);
    // Asking for a base class is fine as long as the node found is a widget.
    EXPECT_NE(util->findViewByName<engine::Node>(_root, "image"), nullptr);

    EXPECT_EQ(util->findViewByName<engine::ui::Button>(_root, "image"), nullptr);
    EXPECT_EQ(util->findViewByName<engine::ui::CheckBox>(_root, "text"), nullptr);
    // This one is a Node, yet the typed form still refuses it: being a widget is required whatever
    // type is asked for.
    EXPECT_EQ(util->findViewByName<engine::Node>(_root, "plain"), nullptr);
}

TEST_F(FindViewByNameTest, TypedFormAttachesOnlyToTheRightKind) {
    UtilSet* util = UtilSet::getInstance();
    EXPECT_EQ(util->findViewByName<engine::ui::Button>(_root, "image", answerAs("wrong")), nullptr);
    // The lookup above found a widget of that name but of the wrong kind, so its callback must not
    // have been attached on the way to the null result.
    EXPECT_TRUE(tapWidget("image").empty());
    EXPECT_NE(util->findViewByName<engine::ui::Button>(_root, "button", answerAs("button")),
              nullptr);
    EXPECT_EQ(tapWidget("button"), std::vector<std::string>{"button"});
}

}  // namespace
}  // namespace shell_test
