// The game's effects and logics are entered by name at launch, so that any tool table row can
// name them: every registered name makes a fresh object of the right kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyEffect/GameRuntimeClasses.h"
#include "MyEffect/SpineLogics.h"
#include "depends/module/Effect.h"
#include "depends/module/FrameworkRuntimeClasses.h"
#include "depends/module/Logic_3.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/RuntimeFactory.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Registers the framework's and the game's classes, then asks the factory for objects by name and
// checks their kind through CreateDynamic, which gives null when the object is not of the
// requested type. The name lists are the expectation: a class dropped from registration, or made
// from the wrong type, fails under its own name. The factory is a shared instance, so
// registrations carry over between tests.
const std::vector<std::string> kGameEffects = {
    "DefaultShadow_8", "DefaultShadow_8_action", "DefaultEyeMask",   "UsingEyeMask",
    "AfterEyeMask",    "ClickEyeMask",           "DefaultNext_Scale"};

const std::vector<std::string> kGameLogics = {
    "MyLogic_1",      "MyLogic_5",       "MyLogic_2",         "MyLogic_3",
    "MyLogic_4",      "MyLogic_4_s",     "MyLogic_4_s_alpha", "MyLogic_e1",
    "MyLogic_e4",     "MyLogic_e6",      "MyLogic_11",        "SpineLogic",
    "SpineLogic_Ext", "SpineLogic_Ext1", "SpineLogic1",       "SpineLogic2"};

const std::vector<std::string> kStockLogics = {
    "OperateLogic", "Logic_MakeUp", "Logic_1",  "Logic_2",  "Logic_3",
    "Logic_4",      "Logic_6",      "Logic_10", "Logic_11", "OperateLogic_rect"};

// SetUp repeats the registration for each test, which works because a name already taken keeps its
// first creator. The objects are not released by the tests; clearing the pool afterwards lets go
// of the autoreleased ones.
class RuntimeClassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerFrameworkRuntimeClasses();
        registerGameRuntimeClasses();
    }
    void TearDown() override { engine::AutoreleasePool::current().clear(); }
};

TEST_F(RuntimeClassesTest, EveryRegisteredNameMakesAFreshObject) {
    const RuntimeFactory& factory = RuntimeFactory::getInstance();
    for (const std::string& name : factory.getClassNames()) {
        engine::Ref* first = factory.create(name);
        engine::Ref* second = factory.create(name);
        EXPECT_NE(first, nullptr) << name;
        // Nothing is released between the two calls, so equal pointers would mean a shared object
        // and not a reused address.
        EXPECT_NE(first, second) << name;
    }
}

TEST_F(RuntimeClassesTest, TheGamesEffectsAreEffects) {
    for (const std::string& name : kGameEffects) {
        EXPECT_TRUE(RuntimeFactory::getInstance().isRegistered(name)) << name;
        EXPECT_NE(CreateDynamic<Effect>(name), nullptr) << name;
    }
}

TEST_F(RuntimeClassesTest, TheGamesAndTheFrameworksLogicsAreLogics) {
    // Pointers to the lists, so that neither vector is copied.
    for (const auto* names : {&kGameLogics, &kStockLogics}) {
        for (const std::string& name : *names) {
            EXPECT_TRUE(RuntimeFactory::getInstance().isRegistered(name)) << name;
            EXPECT_NE(CreateDynamic<OperateLogic>(name), nullptr) << name;
        }
    }
}

TEST_F(RuntimeClassesTest, OnlySpineLogicAndSpineLogic1AreSpineLogics) {
    for (const std::string& name : kGameLogics) {
        // The names mislead: SpineLogic2, SpineLogic_Ext and SpineLogic_Ext1 must not convert to
        // SpineLogic.
        const bool isSpineLogic = name == "SpineLogic" || name == "SpineLogic1";
        EXPECT_EQ(CreateDynamic<SpineLogic>(name) != nullptr, isSpineLogic) << name;
    }
}

TEST_F(RuntimeClassesTest, RegisteringAgainKeepsTheFirstCreators) {
    const std::vector<std::string> before = RuntimeFactory::getInstance().getClassNames();
    registerGameRuntimeClasses();
    EXPECT_EQ(RuntimeFactory::getInstance().getClassNames(), before);
    EXPECT_FALSE(RuntimeFactory::getInstance().registerRuntimeClass<OperateLogic>("MyLogic_1"));
    // Logic_3 is more specific than OperateLogic, so had the refused registration replaced the
    // creator, this cast would give null.
    EXPECT_NE(CreateDynamic<Logic_3>("MyLogic_1"), nullptr);
}

}  // namespace
