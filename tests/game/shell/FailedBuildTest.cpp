// A screen whose layout is missing or broken: the player gets a screen that says what is
// missing, whose back key leads home (or ends the game when home is what failed).
#include <functional>
#include <string>

#include "BuildErrorScene.h"
#include "Scene/HomeScene.h"
#include "Scene/map/MapScene.h"
#include "SceneEnterController.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "game/home/GameStage.h"
#include "support/PackCopy.h"

namespace shell_test {
namespace {

// Damages layout files in the fixture's own asset pack, asks for the home or map screen, and
// checks what the player gets instead. The parameterised suites run one body for each entry of
// kDamages, and the damage has to come before the scene is entered, since the layout is read while
// the scene is built. After that, errorScreen and shownText read the result from the running
// scene. The last two tests ask the scene factories and the error screen directly.
class FailedBuildTest : public game_test::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        // GTEST_SKIP returns from SetUp at once, so without a pack the resource root stays as it
        // was and GoogleTest leaves out the test body.
        if (!pack.ready()) GTEST_SKIP() << "no asset pack in MAKEOVER_ASSET_ROOT";
        engine::FileUtils::getInstance().setResourceRoot(pack.root());
        runWith(nullptr);
    }

    bool reach(const std::string& name, float limit = 8.0f) {
        return stepUntil([&] { return runningSceneName() == name; }, limit);
    }

    // Looks at the first child of the running scene and no further; null when there is no scene,
    // no child, or a child of another type in front.
    BuildErrorScene* errorScreen() const {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<BuildErrorScene*>(scene->getChildren().front());
    }

    // A hidden label counts as no text, so finding a file name here also shows that the label is
    // visible.
    std::string shownText() const {
        engine::Scene* scene = director()->getRunningScene();
        auto* label = dynamic_cast<engine::Label*>(
            StudioLayer::findNodeByName(scene, BuildErrorScene::kMessageLabel));
        return label && label->isVisible() ? label->getString() : "";
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own PackCopy,
    // made before SetUp asks whether it is ready.
    testsupport::PackCopy pack;
};

struct BrokenLayout {
    const char* name;
    const char* file;
    std::function<void(const testsupport::PackCopy&, const std::string&)> damage;
};

// The path comes from the test, so the same three entries serve both home.csb and empty.csb. The
// second one leaves a JSON object that is opened and not closed.
const BrokenLayout kDamages[] = {
    {"Missing", "", [](const testsupport::PackCopy& p, const std::string& f) { p.remove(f); }},
    {"NotALayout", "",
     [](const testsupport::PackCopy& p, const std::string& f) { p.replace(f, "{\"nodeTree\":"); }},
    {"CutShort", "",
     [](const testsupport::PackCopy& p, const std::string& f) { p.truncate(f, 40); }},
};

class BrokenHomeTest : public FailedBuildTest,
                       public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(BrokenHomeTest, SaysWhatIsMissingAndTheBackKeyEndsTheGame) {
    GetParam().damage(pack, "studio/home.csb");
    SceneEnterController::getInstance()->enterHomeSceneFromSplash();
    ASSERT_TRUE(reach(BuildErrorScene::kSceneName));
    ASSERT_NE(errorScreen(), nullptr);
    EXPECT_EQ(errorScreen()->getFailedScene(), "HomeScene");
    EXPECT_NE(shownText().find("home.csb"), std::string::npos) << shownText();
    EXPECT_TRUE(logged("home.csb"));

    // The game stays on the screen that says why until the player leaves it.
    wait(30);
    EXPECT_EQ(runningSceneName(), BuildErrorScene::kSceneName);
    // Checked before the key press, so that the end seen afterwards is the key's doing.
    EXPECT_FALSE(director()->hasEnded());
    pressBackKey();
    EXPECT_TRUE(director()->hasEnded());
}

class BrokenMapTest : public FailedBuildTest, public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(BrokenMapTest, SaysWhatIsMissingAndTheBackKeyLeadsHome) {
    GetParam().damage(pack, "studio/empty.csb");
    SceneEnterController::getInstance()->enterMapScene();
    ASSERT_TRUE(reach(BuildErrorScene::kSceneName));
    ASSERT_NE(errorScreen(), nullptr);
    EXPECT_EQ(errorScreen()->getFailedScene(), "MapScene");
    EXPECT_NE(shownText().find("studio/empty.csb"), std::string::npos) << shownText();

    pressBackKey();
    pressBackKey();  // one way out, however often the key is pressed
    // Only the map's layout was damaged, so home can still be built and reached.
    ASSERT_TRUE(reach("HomeScene"));
    EXPECT_FALSE(director()->hasEnded());
}

// GoogleTest appends this to the test name, as in Layouts/BrokenHomeTest, and needs it unique and
// free of spaces.
const auto kCaseName = [](const ::testing::TestParamInfo<BrokenLayout>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Layouts, BrokenHomeTest, ::testing::ValuesIn(kDamages), kCaseName);
INSTANTIATE_TEST_SUITE_P(Layouts, BrokenMapTest, ::testing::ValuesIn(kDamages), kCaseName);

TEST_F(FailedBuildTest, HomeAndMapReportAFailedBuildTheSameWay) {
    pack.remove("studio/home.csb");
    pack.remove("studio/empty.csb");
    // The factories themselves answer null; the error screen appears when the scene is entered
    // through SceneEnterController.
    EXPECT_EQ(HomeScene::createScene(), nullptr);
    EXPECT_EQ(MapScene::scene(), nullptr);
    EXPECT_TRUE(logged("HomeScene: the home screen could not be built (home.csb did not load)"));
    EXPECT_TRUE(logged("MapScene: the map could not be built (studio/empty.csb did not load)"));
}

TEST_F(FailedBuildTest, AnErrorScreenOfAPlaceNamesThePlaceWhenNoFileIsKnown) {
    BuildErrorScene* screen = BuildErrorScene::create("PhotoScene", "");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->message().find("PhotoScene"), std::string::npos);
    EXPECT_FALSE(screen->backKeyQuits());
}

}  // namespace
}  // namespace shell_test
