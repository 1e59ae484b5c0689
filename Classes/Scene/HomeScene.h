#pragma once

#include <string>

#include "depends/StudioLayer.h"

namespace engine {
class Scene;
class Sprite;
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

// Where the player chooses one of the two models. A long entrance the first time (title voice,
// a chime, hearts, the models sliding in), then: the first tap on a model shows her hint and
// plays her voice, a second tap on a model already tapped chooses her, raises the choice panel
// over a dimmed screen and, five seconds later, stores her id and goes to the map. The back
// key offers to quit.
class HomeScene : public StudioLayer {
public:
    ENGINE_CREATE_FUNC(HomeScene)
    // A scene named "HomeScene" holding a new home screen; null when it cannot be built.
    static engine::Scene* createScene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    void clickedMoreGameButton();

    // Taps on the models are ignored, and so is the back key: during the entrance and from the
    // moment a model is chosen until the screen is replaced.
    bool isBusy() const { return _busy || _chosen; }
    engine::spine::SkeletonAnimation* getModel(int modelId) const;
    engine::Sprite* getHint(int modelId) const;
    StudioLayer* getChoicePanel() const { return _choicePanel; }

    // The page the privacy button opens: the stored setting, or the maker's page.
    static std::string privacyPolicyUrl();

    static constexpr const char* kSceneName = "HomeScene";
    // The layout the screen cannot do without.
    static constexpr const char* kLayoutFile = "home.csb";
    static constexpr const char* kPrivacyButton = "btn_Privacy";
    static constexpr const char* kPrivacyUrlKey = "PrivacyPolicyUrl";
    static constexpr const char* kDefaultPrivacyUrl = "https://www.zentor.com/privacy-policy";
    static constexpr const char* kScreenName = "zentor2.0_character";
    static constexpr const char* kQuitQuestion = "Are you sure you want to exit the game?";
    static constexpr const char* kTappedMark = "click";
    static constexpr float kSlideDistance = 800.0f;
    static constexpr float kPanelRise = 500.0f;
    static constexpr float kFirstEntranceSeconds = 6.0f;
    static constexpr float kLaterEntranceSeconds = 1.5f;
    static constexpr int kDimZOrder = 101;
    static constexpr int kChoicePanelZOrder = 102;

private:
    struct ModelSetup {
        const char* skeleton;
        const char* atlas;
        const char* animation;
        float designX;
        int tag;
    };

    engine::spine::SkeletonAnimation* addModel(const ModelSetup& setup);

    void addChoicePanel();
    engine::Sprite* addHint(const char* picture, float designX, float designY);
    void addMoreGamesButton();
    void addPrivacyButton();

    void playFirstEntrance();
    void unlockAfter(float seconds);
    void addHeartBurst();
    void onModelTouch(int modelId, int phase);
    void chooseModel(int modelId);

    bool _firstEntry = true;
    engine::spine::SkeletonAnimation* _model1 = nullptr;  // child of the content layer
    engine::spine::SkeletonAnimation* _model2 = nullptr;
    StudioLayer* _choicePanel = nullptr;  // child of the UI layer
    bool _busy = true;
    bool _chosen = false;              // a model is chosen; the map follows
    engine::Sprite* _hint1 = nullptr;  // children of the UI layer
    engine::Sprite* _hint2 = nullptr;
};
