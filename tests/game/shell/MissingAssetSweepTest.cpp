// The game played from launch to a place and back home, once with every asset it reads taken
// away in turn. Whatever is missing, the player is never stranded, and the game never closes
// without a screen that says why. In process, on virtual time and without drawing, spread over
// a few shards so the runs go in parallel.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BuildErrorScene.h"
#include "GameApplication.h"
#include "Scene/HomeScene.h"
#include "Scene/map/CycleScrollView.h"
#include "Scene/map/MapScene.h"
#include "depends/LoadingLayerBase.h"
#include "engine/render/Label.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "game/home/GameStage.h"
#include "support/PackCopy.h"

namespace shell_test {
namespace {

using engine::Vec2;

constexpr int kShards = 8;
const char* const kPlaceScenes[MapScene::kPlaceCount] = {
    "NailPresetScene", "MakeUpScene", "DressUpScene", "NecklaceScene", "PhotoScene"};

class MissingAssetSweep : public game_test::GameStage, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameStage::SetUp();
        if (!pack.ready()) GTEST_SKIP() << "no asset pack in MAKEOVER_ASSET_ROOT";
        engine::FileUtils::getInstance().setResourceRoot(pack.root());
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setLookupObserver(nullptr);
        GameStage::TearDown();
        MapScene::_isFirst = true;
        MapScene::_vScrollOffset = Vec2();
    }

    // A fresh start, as a new process would make it.
    void resetGame() {
        director()->reset();
        engine::AutoreleasePool::current().clear();
        PopDialog::clearDialog();
        LoadingLayerBase::dropCurrentLoadingLayer();
        engine::TextureCache::getInstance().removeUnusedTextures();
        game_test::resetShellState();
        CMAudioUtil::getInstance()->setBgMusicName("");
        // The guided pan of the first map visit only makes the run longer.
        MapScene::_isFirst = false;
        MapScene::_vScrollOffset = Vec2();
        useScreen(640, 960);
        engine::FileUtils::getInstance().setSearchPaths({});
    }

    // Runs frames until one of the scenes is on stage alone, an error screen shows or the game
    // has ended; the name of what was reached, or "" when nothing was within `limit` seconds.
    std::string reach(const std::vector<std::string>& scenes, float limit) {
        std::string reached;
        stepUntil(
            [&] {
                if (director()->hasEnded()) return reached = "(ended)", true;
                const std::string name = runningSceneName();
                if (name == BuildErrorScene::kSceneName ||
                    std::find(scenes.begin(), scenes.end(), name) != scenes.end()) {
                    return reached = name, true;
                }
                return false;
            },
            limit);
        return reached;
    }

    // The error screen must say why; its back key leads home or, for home, ends the game.
    std::string leaveTheErrorScreen() {
        engine::Scene* scene = director()->getRunningScene();
        auto* screen = dynamic_cast<BuildErrorScene*>(scene->getChildren().front());
        auto* label = dynamic_cast<engine::Label*>(
            StudioLayer::findNodeByName(scene, BuildErrorScene::kMessageLabel));
        if (!screen || !label || !label->isVisible() || label->getString().empty())
            return "an error screen that says nothing";
        const bool quits = screen->backKeyQuits();
        pressBackKey();
        if (quits) return director()->hasEnded() ? "" : "the error screen's back key stays";
        const std::string next = reach({HomeScene::kSceneName}, 12);
        if (next.empty() || next == "(ended)") return "the error screen's back key led nowhere";
        return "";
    }

    // `step` is what the player is doing; `reached` what came of it.
    std::string outcome(const std::string& step, const std::string& reached) {
        if (reached.empty()) return "stranded on " + runningSceneName() + " " + step;
        if (reached == "(ended)") return "the game closed " + step;
        return "";
    }

    std::string chooseAModel() {
        HomeScene* home = findLayer<HomeScene>();
        if (!home) return "no home screen";
        if (!stepUntil([home] { return !home->isBusy(); }, 8)) return "the home screen stays busy";
        for (int modelId : {1, 2}) {
            engine::spine::SkeletonAnimation* model = home->getModel(modelId);
            if (!model) continue;
            const engine::Rect figure = model->getSkeletonBounds();
            const Vec2 point = model->convertToWorldSpace(Vec2(figure.getMidX(), figure.getMidY()));
            tap(point);
            tap(point);
            return "";
        }
        return "no model to choose";
    }

    std::string tapAPlace(int& index) {
        MapScene* map = findLayer<MapScene>();
        if (!map || !map->getStripView()) return "a map without its strip";
        step();
        for (engine::spine::SkeletonAnimation* place : map->getPlaceSkeletons()) {
            index = std::atoi(place->getName().c_str());
            // The player scrolls the place into view first.
            engine::ui::ScrollView* view = map->getStripView()->getScrollView();
            const float x = 320 - place->getPositionX();
            view->setContentOffset(Vec2(std::clamp(x, view->getMinContainerOffset().x, 0.0f), 0));
            step();
            const engine::Rect box = map->getSkeletonBoundingBox(place);
            if (box.size.width <= 0) continue;
            tap(map->getStripView()->getContainer()->convertToWorldSpace(
                Vec2(box.getMidX(), box.getMidY())));
            return "";
        }
        return "no place to tap on the map";
    }

    std::string answerYes() {
        PopDialog* dialog = PopDialog::getShowingDialog();
        if (!dialog) return "the map's back key asks nothing";
        wait(0.5f);
        engine::ui::Button* yes = dialog->findButton("btn_yes");
        if (!yes) return "a dialog without its yes button";
        tapNode(yes);
        return "";
    }

    // Launch, the home screen, a model, the map, a place, back to the map, back home.
    std::string playTheRoad() {
        GameApplication application;
        application.applicationDidFinishLaunching();
        std::string reached = reach({HomeScene::kSceneName}, 15);
        if (reached == BuildErrorScene::kSceneName) return leaveTheErrorScreen();
        if (auto failed = outcome("after launch", reached); !failed.empty()) return failed;
        if (auto failed = chooseAModel(); !failed.empty()) return failed;

        reached = reach({MapScene::kSceneName}, 15);
        if (reached == BuildErrorScene::kSceneName) return leaveTheErrorScreen();
        if (auto failed = outcome("after choosing a model", reached); !failed.empty())
            return failed;
        int index = 0;
        if (auto failed = tapAPlace(index); !failed.empty()) return failed;

        reached = reach({kPlaceScenes[index]}, 15);
        if (reached == BuildErrorScene::kSceneName) return leaveTheErrorScreen();
        if (auto failed = outcome("after tapping a place", reached); !failed.empty()) return failed;
        pressBackKey();
        // A place asks before it leaves (without its dialog's layout it shows a plain one).
        if (PopDialog::getShowingDialog()) {
            if (auto failed = answerYes(); !failed.empty()) return failed;
        }

        reached = reach({MapScene::kSceneName}, 15);
        if (reached == BuildErrorScene::kSceneName) return leaveTheErrorScreen();
        if (auto failed = outcome("after the back key in a place", reached); !failed.empty())
            return failed;
        wait(0.2f);
        pressBackKey();
        if (auto failed = answerYes(); !failed.empty()) return failed;

        reached = reach({HomeScene::kSceneName}, 15);
        if (reached == BuildErrorScene::kSceneName) return leaveTheErrorScreen();
        return outcome("after going home from the map", reached);
    }

    template <typename T>
    static T* findLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        }
        return nullptr;
    }

    // Every file of the pack that a whole run reads.
    std::vector<std::string> filesTheRoadReads() {
        std::set<std::string> read;
        const std::string root = pack.root();
        engine::FileUtils::getInstance().setLookupObserver([&](const std::string& path) {
            if (path.compare(0, root.size(), root) == 0) read.insert(path.substr(root.size()));
        });
        resetGame();
        const std::string failed = playTheRoad();
        engine::FileUtils::getInstance().setLookupObserver(nullptr);
        EXPECT_EQ(failed, "") << "with the whole pack";
        return std::vector<std::string>(read.begin(), read.end());
    }

    testsupport::PackCopy pack;
};

TEST_P(MissingAssetSweep, NoSingleMissingAssetStrandsThePlayer) {
    const std::vector<std::string> files = filesTheRoadReads();
    // The road reads the layouts, skeletons, pictures and sounds of every shell screen.
    ASSERT_GT(files.size(), 30u);
    for (size_t i = static_cast<size_t>(GetParam()); i < files.size(); i += kShards) {
        pack.remove(files[i]);
        resetGame();
        EXPECT_EQ(playTheRoad(), "") << "without " << files[i];
        pack.restore(files[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, MissingAssetSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace shell_test
