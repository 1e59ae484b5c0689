/*
 * Checks the reference counting that the engine's objects live by: the count itself, the
 * autorelease pool that drops references later, and the RefPtr handle. Objects start with one
 * reference owned by their creator, and autorelease() hands that one to the current pool. Most
 * tests watch a counter that the object raises in its destructor, since the object itself cannot
 * be asked once it is gone.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "support/VirtualTime.h"

namespace {

// Counts its own destruction so a test can see when the last reference went.
class Tracked : public engine::Ref {
public:
    explicit Tracked(int* destroyed) : _destroyed(destroyed) {}
    ~Tracked() override { ++*_destroyed; }

private:
    int* _destroyed;
};

// Lets a test choose whether init() succeeds, to exercise both ways out of the factory.
class Picky : public engine::Node {
public:
    static Picky* create(bool accept) { return engine::createAutoreleased<Picky>(accept); }
    bool init(bool accept) { return accept && Node::init(); }
};

TEST(AutoreleasePool, ClearFreesWhatNobodyRetained) {
    int destroyed = 0;
    auto* kept = new Tracked(&destroyed);
    auto* dropped = new Tracked(&destroyed);
    kept->autorelease();
    dropped->autorelease();
    // `kept` now has two references, and the clear takes away one. `dropped` has just the one the
    // pool holds, so the clear destroys it.
    kept->retain();
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

// A new pool becomes the current one while it exists, and its destruction releases what it
// collected.
TEST(AutoreleasePool, NestedPoolTakesObjectsUntilItGoes) {
    int destroyed = 0;
    {
        engine::AutoreleasePool inner;
        EXPECT_EQ(&engine::AutoreleasePool::current(), &inner);
        (new Tracked(&destroyed))->autorelease();
        EXPECT_EQ(inner.size(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
}

// The first object's destructor autoreleases a second one in the middle of clear(). That one must
// not be released in the same pass, so it takes two clears to reach a count of 2.
TEST(AutoreleasePool, ObjectAutoreleasedWhileClearingWaitsForNextClear) {
    int destroyed = 0;
    struct Chain : engine::Ref {
        Chain(int* destroyed, bool spawn) : destroyed(destroyed), spawn(spawn) {}
        ~Chain() override {
            ++*destroyed;
            if (spawn) (new Chain(destroyed, false))->autorelease();
        }
        int* destroyed;
        bool spawn;
    };
    (new Chain(&destroyed, true))->autorelease();
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(destroyed, 1);
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, HoldsAReferenceForItsLifetime) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    {
        engine::RefPtr<Tracked> first(object);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        engine::RefPtr<Tracked> copy = first;
        EXPECT_EQ(object->getReferenceCount(), 3u);
        // A move hands the reference over: the count stays at 3 and the source becomes empty.
        engine::RefPtr<Tracked> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(object->getReferenceCount(), 3u);
        // Gives up the creator's own reference; the two remaining handles keep the object alive
        // until the scope ends.
        object->release();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

// Unlike constructing a RefPtr, adopting adds no reference, so the count stays at 1 and reset()
// destroys the object.
TEST(RefPtr, AdoptTakesOverTheCreatorsReference) {
    int destroyed = 0;
    {
        auto handle = engine::adoptRef(new Tracked(&destroyed));
        EXPECT_EQ(handle->getReferenceCount(), 1u);
        handle.reset();
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(TwoPhaseFactory, CreateIsNullWhenInitFails) {
    EXPECT_EQ(Picky::create(false), nullptr);
    engine::Node* accepted = Picky::create(true);
    ASSERT_NE(accepted, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(accepted));
    engine::AutoreleasePool::current().clear();
}

using FramePool = testsupport::VirtualTimeTest;

TEST_F(FramePool, EveryFrameDrainsThePool) {
    int destroyed = 0;
    (new Tracked(&destroyed))->autorelease();
    time.step();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
