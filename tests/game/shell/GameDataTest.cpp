// The makeover record: defaults, every get/set pair, clearing, and the references it holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/GameData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/GLTestContext.h"

namespace {

// Checks the one GameData record of the process: its defaults, its separate fields, what clearing
// leaves, and how it holds its two objects. Because the record outlives each test, the fixture
// resets it both before and after. Texts and numbers are compared directly, while the face sprite
// and the dressed model are followed by their reference counts. For those counts to be exact, the
// tests empty the autorelease pool first, so that no pending release is included.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        record()->clearAllData();
        // Clearing leaves the model as it is, so it needs a reset of its own.
        record()->setModelId(0);
    }
    void TearDown() override {
        record()->clearAllData();
        record()->setModelId(0);
        // No frame loop runs here to empty the pool, so it is done by hand; objects made by one
        // test do not linger into the next.
        engine::AutoreleasePool::current().clear();
    }
    static GameData* record() { return GameData::getInstance(); }

    // Fills every field but the two held objects with a non-default value.
    static void chooseEverything() {
        // All values differ from the defaults and from one another, so a field that is missed or
        // mixed up can be told from the rest.
        record()->setHairstr("good3");
        record()->setModelId(2);
        record()->setEyeId(4);
        record()->setEyeStr("h_eye_b");
        record()->setEarringId(5);
        record()->setEarringStr("earings");
        record()->setNecklaceId(6);
        record()->setNecklaceStr("necklace_b");
        record()->setHeadwearId(7);
        record()->setHeadwearStr("headwear");
    }
    // Hair and model are left to the callers: hair goes back to "bad1" rather than to an empty
    // text, and the model is not cleared.
    static void expectItemChoicesCleared() {
        EXPECT_EQ(record()->getEyeId(), 0);
        EXPECT_EQ(record()->getEyeStr(), "");
        EXPECT_EQ(record()->getEarringId(), 0);
        EXPECT_EQ(record()->getEarringStr(), "");
        EXPECT_EQ(record()->getNecklaceId(), 0);
        EXPECT_EQ(record()->getNecklaceStr(), "");
        EXPECT_EQ(record()->getHeadwearId(), 0);
        EXPECT_EQ(record()->getHeadwearStr(), "");
    }
};

TEST_F(GameDataTest, OneRecordForTheProcess) {
    EXPECT_EQ(GameData::getInstance(), GameData::getInstance());
    EXPECT_NE(GameData::getInstance(), nullptr);
}

TEST_F(GameDataTest, DefaultsAfterClearingAFreshRecord) {
    record()->clearAllData();
    EXPECT_EQ(record()->getMakeUpSprite(), nullptr);
    EXPECT_EQ(record()->getGameSpine(), nullptr);
    EXPECT_EQ(record()->getHairstr(), "bad1");
    EXPECT_EQ(record()->getModelId(), 0);
    expectItemChoicesCleared();
}

TEST_F(GameDataTest, EachSetterReachesOnlyItsOwnField) {
    struct Field {
        const char* name;
        std::function<void()> set;
        std::function<bool()> isSet;
    };
    // Each setter uses a value that differs from the field's default, so isSet is false until that
    // very setter has run.
    const Field fields[] = {
        {"hair", [] { record()->setHairstr("good2"); },
         [] { return record()->getHairstr() == "good2"; }},
        {"model", [] { record()->setModelId(1); }, [] { return record()->getModelId() == 1; }},
        {"eye id", [] { record()->setEyeId(3); }, [] { return record()->getEyeId() == 3; }},
        {"eye name", [] { record()->setEyeStr("h_eye"); },
         [] { return record()->getEyeStr() == "h_eye"; }},
        {"earring id", [] { record()->setEarringId(8); },
         [] { return record()->getEarringId() == 8; }},
        {"earring name", [] { record()->setEarringStr("earings_b"); },
         [] { return record()->getEarringStr() == "earings_b"; }},
        {"necklace id", [] { record()->setNecklaceId(9); },
         [] { return record()->getNecklaceId() == 9; }},
        {"necklace name", [] { record()->setNecklaceStr("necklace"); },
         [] { return record()->getNecklaceStr() == "necklace"; }},
        {"headwear id", [] { record()->setHeadwearId(10); },
         [] { return record()->getHeadwearId() == 10; }},
        {"headwear name", [] { record()->setHeadwearStr("headwear_b"); },
         [] { return record()->getHeadwearStr() == "headwear_b"; }},
    };
    for (const Field& field : fields) {
        // The trace names the field that was set; the message in the inner loop names the one that
        // was checked.
        SCOPED_TRACE(field.name);
        record()->clearAllData();
        record()->setModelId(0);
        field.set();
        for (const Field& other : fields) {
            // True is expected just where both loops stand on the same entry. With ten fields this
            // makes a hundred checks, and a setter that also wrote to a neighbour would fail at
            // the neighbour's entry.
            EXPECT_EQ(other.isSet(), &other == &field) << other.name;
        }
    }
}

TEST_F(GameDataTest, ClearKeepsOnlyTheModel) {
    chooseEverything();
    record()->clearAllData();
    // The 2 comes from chooseEverything and has to survive the clearing.
    EXPECT_EQ(record()->getModelId(), 2);
    EXPECT_EQ(record()->getHairstr(), "bad1");
    expectItemChoicesCleared();
}

TEST_F(GameDataTest, StringsAreCopies) {
    std::string hair = "good1";
    record()->setHairstr(hair);
    // Changes first the text that was passed in and then the one that was read; neither change may
    // reach the record.
    hair[0] = 'X';
    std::string read = record()->getHairstr();
    read[0] = 'Y';
    EXPECT_EQ(record()->getHairstr(), "good1");
}

TEST_F(GameDataTest, FaceSpriteIsHeldWithExactlyOneReference) {
    engine::RefPtr<engine::Sprite> face(engine::Sprite::create());
    // create leaves a reference to the pool, and RefPtr adds its own. Emptying the pool leaves a
    // count of 1, the base for the numbers below.
    engine::AutoreleasePool::current().clear();
    ASSERT_EQ(face->getReferenceCount(), 1u);

    record()->setMakeUpSprite(face.get());
    EXPECT_EQ(record()->getMakeUpSprite(), face.get());
    EXPECT_EQ(face->getReferenceCount(), 2u);
    record()->setMakeUpSprite(face.get());  // the same again takes nothing more
    EXPECT_EQ(face->getReferenceCount(), 2u);

    engine::RefPtr<engine::Sprite> other(engine::Sprite::create());
    engine::AutoreleasePool::current().clear();
    record()->setMakeUpSprite(other.get());
    // Taking the new sprite gives up the old one: face falls from 2 to 1, and other rises from 1
    // to 2.
    EXPECT_EQ(face->getReferenceCount(), 1u);
    EXPECT_EQ(other->getReferenceCount(), 2u);

    record()->setMakeUpSprite(nullptr);
    EXPECT_EQ(other->getReferenceCount(), 1u);
    EXPECT_EQ(record()->getMakeUpSprite(), nullptr);
}

TEST_F(GameDataTest, RecordKeepsTheFaceAliveAfterItsSceneLetsGo) {
    engine::Sprite* face = engine::Sprite::create();
    // No RefPtr is used here, so once the pool is emptied the record holds the sole reference and
    // the sprite lives through it alone.
    record()->setMakeUpSprite(face);
    engine::AutoreleasePool::current().clear();  // the scene that made it is gone
    ASSERT_EQ(record()->getMakeUpSprite(), face);
    EXPECT_EQ(face->getReferenceCount(), 1u);

    // Raises the count to 2 before the clearing. Without it the record's release would delete the
    // sprite, and the count could not be read afterwards.
    engine::RefPtr<engine::Sprite> watcher(face);
    record()->clearAllData();
    EXPECT_EQ(record()->getMakeUpSprite(), nullptr);
    EXPECT_EQ(watcher->getReferenceCount(), 1u);  // only the watcher is left
}

TEST_F(GameDataTest, DressedModelIsHeldWithExactlyOneReference) {
    GL_TEST_REQUIRE();
    // The model's files are named relative to content/, so that folder has to be searched before
    // the skeleton is made.
    engine::FileUtils::getInstance().setSearchPaths({"content/"});
    using engine::spine::SkeletonAnimation;
    engine::RefPtr<SkeletonAnimation> model(SkeletonAnimation::createWithJsonFile(
        "home/model1/model_1.json", "home/model1/model_1.atlas"));
    ASSERT_TRUE(model);
    engine::AutoreleasePool::current().clear();
    ASSERT_EQ(model->getReferenceCount(), 1u);

    record()->setGameSpine(model.get());
    // Set twice on purpose: the count must come to 2, one for the test and one for the record, and
    // not 3.
    record()->setGameSpine(model.get());
    EXPECT_EQ(record()->getGameSpine(), model.get());
    EXPECT_EQ(model->getReferenceCount(), 2u);

    record()->setModelId(1);
    record()->clearAllData();
    EXPECT_EQ(record()->getGameSpine(), nullptr);
    // Clearing gives back the record's reference and leaves the test's own, while the model id set
    // just before stays at 1.
    EXPECT_EQ(model->getReferenceCount(), 1u);
    EXPECT_EQ(record()->getModelId(), 1);
    engine::FileUtils::getInstance().setSearchPaths({});
}

}  // namespace
