#pragma once

// The photo scene as a player meets it: the game stage (virtual time, the asset pack,
// recording sounds, analytics and device services) with a recording permission dialog, the
// scene on stage as the loading road leaves it, and helpers to reach its widgets.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "Scene/PhotoScene.h"
#include "depends/device/RuntimePermissionManager.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/CheckBox.h"
#include "game/home/GameStage.h"
#include "support/ScopedTempDir.h"

namespace photo_test {

using engine::Vec2;

class PhotoStage : public game_test::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        auto backend = std::make_unique<RecordingPermissionBackend>();
        permissions = backend.get();
        RuntimePermissionManager::getInstance()->setBackend(std::move(backend));
        RuntimePermissionManager::getInstance()->setPermissionResultCallback(nullptr);
    }

    void TearDown() override {
        photo = nullptr;
        GameStage::TearDown();
        RuntimePermissionManager::getInstance()->setBackend(nullptr);
        RuntimePermissionManager::getInstance()->setPermissionResultCallback(nullptr);
    }

    // A new photo scene, on stage with its entry transition over, its first sounds forgotten.
    void openPhotoScene() {
        engine::Scene* scene = PhotoScene::scene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getName(), PhotoScene::kSceneName);
        photo = dynamic_cast<PhotoScene*>(scene->getChildren().front());
        ASSERT_NE(photo, nullptr);
        showScene(scene);
    }
    // The same, once the first entrance has folded the particle bar away again.
    void openSettledPhotoScene() {
        ASSERT_NO_FATAL_FAILURE(openPhotoScene());
        wait(1.0f);
        sound->clearRequests();
    }

    engine::ui::Widget* widget(const std::string& name) const {
        return photo->findViewByName(name);
    }
    engine::Node* inChooser(const std::string& name) const {
        return StudioLayer::findNodeByName(photo->getBackdropChooser(), name);
    }
    engine::Node* inPhotoPanel(const std::string& name) const {
        return StudioLayer::findNodeByName(photo->getPhotoPanel(), name);
    }

    // A tap on a widget of the scene, its chooser or its panel, where a player would tap it.
    void tapWidget(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(shownOnScreen(node)) << node->getName() << " is not on the screen";
        tapNode(node);
    }

    // The node and all its ancestors are visible.
    static bool shownOnScreen(const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }

    // The particle bar opened, then the effect's box tapped.
    void switchEffect(int n) {
        if (!photo->isParticleBarOpen()) {
            tapWidget(widget("btn_particle"));
            wait(0.5f);
        }
        tapWidget(widget("btn_particle_" + std::to_string(n)));
    }

    int effectsRunningOnStage() const {
        int count = 0;
        for (engine::Node* child : photo->getContentLayer()->getChildren()) {
            auto* system = dynamic_cast<engine::ParticleSystemQuad*>(child);
            if (system && system->getLocalZOrder() == PhotoScene::kEffectZOrder) ++count;
        }
        return count;
    }

    // Taps the camera and answers the permission dialog.
    void takePhotoWithPermission(bool granted = true) {
        tapWidget(widget("btn_camera"));
        ASSERT_TRUE(permissions->answerNext(granted));
    }

    // From now on the game reads a pack that lacks `missing` (paths relative to the pack's
    // root, files or folders): every other file of the real pack is linked in.
    void usePackWithout(const std::set<std::string>& missing) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        linkPackInto(files.getResourceRoot(), _pack.path(), "", missing);
        files.setResourceRoot(_pack.path());
        files.setSearchPaths({"content/", "studio/"});
    }

    PhotoScene* photo = nullptr;
    RecordingPermissionBackend* permissions = nullptr;

private:
    static void linkPackInto(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::string& relative, const std::set<std::string>& missing) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::string name = relative + entry.path().filename().string();
            if (missing.count(name)) continue;
            const bool holdsMissing =
                std::any_of(missing.begin(), missing.end(),
                            [&](const std::string& m) { return m.rfind(name + "/", 0) == 0; });
            const std::filesystem::path target = to / entry.path().filename();
            if (holdsMissing) {
                std::filesystem::create_directory(target);
                linkPackInto(entry.path(), target, name + "/", missing);
            } else {
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
    }

    testsupport::ScopedTempDir _pack;
};

}  // namespace photo_test
