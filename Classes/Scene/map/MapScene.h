#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "depends/StudioLayer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

class CycleScrollView;
class UIButtonLayer;

namespace engine {
class Scene;
class LayerColor;
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

// The hub between the home screen and the five play places: a wide strip the player scrolls
// sideways with a booth for each place standing on it. A tap on a booth zooms into it and
// enters its place; the first visit of a run pans the whole strip once while a guide speaks.
class MapScene : public StudioLayer {
public:
    // One place on the map.
    struct _ModelInfo {
        engine::Vec2 position;      // design coordinates of the strip's container
        engine::Vec2 scrollOffset;  // kept with the place, not used by the map
        int localZ = 0;
        float scale = 1.0f;
        bool debug = false;
        std::string skeletonFolder;  // the %s of animation/map/%s.json and .atlas
        std::string analyticsName;
        std::string soundFile;  // the %s of sound/model/map/%s
        std::function<void()> enter;

        std::string skeletonFile() const;
        std::string atlasFile() const;
        std::string voiceFile() const;
    };
    static constexpr int kPlaceCount = 5;
    static const std::array<_ModelInfo, kPlaceCount> _modelInfos;

    // The guided pan is still to come in this run.
    static bool _isFirst;
    // The strip's scroll offset, kept from one map to the next.
    static engine::Vec2 _vScrollOffset;

    // A scene named "MapScene" holding a new map; null when the map cannot be built.
    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MapScene)

    ~MapScene() override;
    bool init() override;

    void initScrollView();
    void initModels();
    void initParts();
    void addEventListener();

    // The tap box of a place: the corners of what each slot last drew, offset by the node's
    // position but not scaled, in the container's coordinates. Inverted (holding no point)
    // when no slot drew anything.
    engine::Rect getSkeletonBoundingBox(engine::spine::SkeletonAnimation* skeleton) const;
    // A place was tapped; only a release counts.
    void modelClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Speaks the place's line and zooms into place `index` on the way to its scene.
    void _enterScene(int index);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

    bool isBusy() const { return _isBusy; }
    CycleScrollView* getStripView() const { return _scrollView; }
    UIButtonLayer* getTopBar() const { return _buttonLayer; }
    engine::LayerColor* getTapLayer() const { return _tapLayer; }
    const std::vector<engine::spine::SkeletonAnimation*>& getPlaceSkeletons() const {
        return _models;
    }

    static constexpr const char* kSceneName = "MapScene";
    static constexpr const char* kLayoutFile = "studio/empty.csb";
    static constexpr const char* kTopBarFile = "studio/btn_2.csb";
    static constexpr const char* kMapButton = "public_btn_map";
    static constexpr const char* kPlaceAnimation = "animation";
    static constexpr const char* kMusic = "sound/bg/home_map_shop_photo_bg.mp3";
    static constexpr const char* kGuideVoice = "sound/model/map/map_guide.mp3";
    static constexpr const char* kHomeQuestion =
        "Are you sure you want to return to the home? Your current progress will be lost.";
    // A move step longer than this across the strip makes the touch a drag, not a tap.
    static constexpr float kDragThreshold = 5.0f;
    static constexpr float kZoomScale = 1.35f;
    static constexpr float kZoomSeconds = 0.65f;
    static constexpr float kEnterAfterSeconds = 0.2f;
    static constexpr float kGuideDelay = 0.45f;
    static constexpr float kGuidePanSeconds = 5.5f;
    static constexpr float kGuideReturnSeconds = 1.0f;
    static constexpr float kGuideUnlockAfter = kGuidePanSeconds + 1.5f;
    static constexpr engine::Vec2 kGuideReturnOffset{-250, 0};

private:
    void startGuidedPan();
    void addShine(int number, const engine::Vec2& anchor, const engine::Vec2& position);

    bool _isBusy = false;  // a place is being entered: set until the place replaces the map
    bool _isMoved = false;
    CycleScrollView* _scrollView = nullptr;  // in the background layer
    UIButtonLayer* _buttonLayer = nullptr;   // in the UI layer
    bool _firstEnter = true;
    std::vector<engine::spine::SkeletonAnimation*> _models;  // in the strip's container
    engine::LayerColor* _tapLayer = nullptr;                 // in the UI layer
};
