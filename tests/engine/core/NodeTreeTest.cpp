/*
 * Checks the node tree: the order of children, lookup, who holds references to whom, what removal
 * does to running actions, and how opacity and colour pass down. Nodes come out of create() in the
 * autorelease pool, so tests hold them in a RefPtr when they must outlive a clear, and clear the
 * pool before counting the references that remain. No test here draws; order and displayed colours
 * are read straight from the nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/VirtualTime.h"

namespace {

using engine::Node;
using engine::RefPtr;
using NodeTree = testsupport::VirtualTimeTest;

// Joins the names in child order, so one string comparison checks the whole order.
std::string namesOf(const Node* parent) {
    std::string names;
    for (const Node* child : parent->getChildren())
        names += child->getName();
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Lower z comes first and equal z keeps the order of arrival: b and e at -1, d at 0, then a and c
// at 1.
TEST_F(NodeTree, ChildrenSortByZThenArrival) {
    RefPtr<Node> parent(Node::create());
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    parent->addChild(named("e"), -1);
    EXPECT_EQ(namesOf(parent.get()), "bedac");
}

TEST_F(NodeTree, ReorderWithTheSameZMovesInFrontOfEquals) {
    RefPtr<Node> parent(Node::create());
    Node* a = named("a");
    parent->addChild(a, 0);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 0);
    // Reordering counts as a fresh arrival even when z does not change, so `a` goes behind b and c
    // in the list, which puts it in front on screen.
    parent->reorderChild(a, 0);
    EXPECT_EQ(namesOf(parent.get()), "bca");
    parent->reorderChild(parent->getChildByName("c"), -5);
    EXPECT_EQ(namesOf(parent.get()), "cba");
    // setLocalZOrder keeps the arrival the last reorder gave: c is the latest of the zeros.
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(namesOf(parent.get()), "bac");
    parent->getChildByName("b")->setLocalZOrder(1);
    EXPECT_EQ(namesOf(parent.get()), "acb");
}

TEST_F(NodeTree, FindsChildrenByTagAndName) {
    RefPtr<Node> parent(Node::create());
    Node* tagged = Node::create();
    parent->addChild(tagged, 0, 42);
    Node* byName = Node::create();
    parent->addChild(byName, 0, "panel");
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    EXPECT_EQ(parent->getChildByName("panel"), byName);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);

    std::vector<Node*> seen;
    parent->enumerateChildren([&](Node* child) {
        seen.push_back(child);
        // Returning false lets the enumeration go on to the next child.
        return false;
    });
    EXPECT_EQ(seen.size(), 2u);
}

// The parent's handle goes at the end of the scope, but the pool still holds the parent. It is
// destroyed by the clear, and must then reset the child's pointer to it, as the child lives on.
TEST_F(NodeTree, ParentGoingClearsTheChildsParent) {
    RefPtr<Node> child(Node::create());
    {
        RefPtr<Node> parent(Node::create());
        parent->addChild(child.get());
        EXPECT_EQ(child->getParent(), parent.get());
        EXPECT_EQ(child->getReferenceCount(), 3u);  // handle, parent, pool
    }
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

// A refused call changes nothing. The child stays with its first parent, and a node cannot be
// added beneath its own child, which would make the tree a loop.
TEST_F(NodeTree, AChildWithAParentOrItselfIsRefused) {
    RefPtr<Node> a(Node::create());
    RefPtr<Node> b(Node::create());
    Node* child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    child->addChild(a.get());
    EXPECT_EQ(a->getParent(), nullptr);
    a->addChild(a.get());
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTree, RemoveFromParentWithCleanupStopsActionsWithoutKeepsThem) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    RefPtr<Node> cleaned(Node::create());
    RefPtr<Node> kept(Node::create());
    scene->addChild(cleaned.get());
    scene->addChild(kept.get());
    cleaned->runAction(engine::MoveBy::create(1, {10, 0}));
    kept->runAction(engine::MoveBy::create(1, {10, 0}));
    int fired = 0;
    // No step runs before the node is removed, so the callback must never fire; `fired` is checked
    // at the very end, after all the frames.
    cleaned->schedule([&](float) { ++fired; }, "tick");

    cleaned->removeFromParent();
    // Without cleanup the action stays attached to the node and is only suspended while the node
    // is outside the running scene.
    kept->removeFromParentAndCleanup(false);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(cleaned->isScheduled("tick"));
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);

    // Off stage the kept action waits; back on stage it goes on.
    time.step(10);
    EXPECT_EQ(kept->getPositionX(), 0);
    scene->addChild(kept.get());
    // Sixty steps make up the action's one second, and one more leaves room for it to finish.
    time.step(61);
    EXPECT_FLOAT_EQ(kept->getPositionX(), 10);
    EXPECT_EQ(fired, 0);
}

TEST_F(NodeTree, RemoveAllChildrenReleasesThem) {
    RefPtr<Node> parent(Node::create());
    RefPtr<Node> child(Node::create());
    parent->addChild(child.get());
    parent->addChild(Node::create());
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
    // The pool's reference goes here and the parent's went with the removal, so only the handle's
    // is left.
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

TEST_F(NodeTree, UserObjectIsHeldUntilReplaced) {
    RefPtr<Node> holder(Node::create());
    Node* payload = Node::create();
    holder->setUserObject(payload);
    engine::AutoreleasePool::current().clear();
    // The pool has let go, so this one reference is the holder's.
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    EXPECT_EQ(holder->getUserObject(), payload);
    // Keeps the payload alive through the replacement, so that its count can still be read
    // afterwards.
    RefPtr<Node> watch(payload);
    holder->setUserObject(nullptr);
    EXPECT_EQ(watch->getReferenceCount(), 1u);
    int word = 5;
    holder->setUserData(&word);
    EXPECT_EQ(holder->getUserData(), &word);
}

TEST_F(NodeTree, OpacityAndColourCascadeOnlyWhenEnabled) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    // The parent's own opacity has no effect on the child while cascading is off.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(true);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // child does not cascade
    // Switching the cascade on updates what lies below at once: the grandchild, itself at 255,
    // takes on the child's displayed 64.
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(255);
    // With the parent fully opaque the child shows its own 128 again, and the grandchild follows.
    // The cascade changes displayed values only, so a node's own opacity is never lost.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 128);

    // A child added later picks up the cascade.
    Node* late = Node::create();
    parent->setOpacity(51);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 51);

    // Colour has its own switch and multiplies per channel, so a white child shows exactly the
    // parent's colour.
    parent->setCascadeColorEnabled(true);
    parent->setColor(engine::Color3B(255, 0, 128));
    child->setColor(engine::Color3B(255, 255, 255));
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), engine::Color3B::WHITE);
}

}  // namespace
