#pragma once

#include <functional>
#include <string>

#include "depends/StudioLayer.h"

// The bar of buttons the map and every play scene lay over their screen: home and map (each
// asks before leaving), rate, more games, and a settings list that folds open and shut and
// holds the sound switch. Each scene makes its own from its own layout file.
class UIButtonLayer : public StudioLayer {
public:
    // `flag` is kept for the callers' sake and changes nothing.
    static UIButtonLayer* create(const std::string& layoutPath, bool flag = false);

    bool init(const std::string& layoutPath, bool flag);

    bool isSettingOpen() const { return _settingOpen; }
    // Folds the settings list shut without reporting the toggle.
    void closeSetting();
    void playUIAction(const std::string& name, bool loop);
    // Slides the bar in, then folds the list (open in the layout's first frame) shut.
    void playEnterAction();
    // Nothing happens when the layout has no widget of that name.
    void setWidgetVisible(const std::string& name, bool visible);

    // The bar never takes the back key: the scene beneath answers it.
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) override;

    // Called each time the settings list opens.
    std::function<void()> settingOpenCallback;

    static constexpr const char* kHomeButton = "public_btn_home";
    static constexpr const char* kMapButton = "public_btn_map";
    static constexpr const char* kRateButton = "public_btn_rate";
    static constexpr const char* kMoreButton = "public_btn_more";
    static constexpr const char* kSettingToggle = "public_btn_list";
    static constexpr const char* kMusicSwitch = "public_btn_music";
    static constexpr const char* kEnterActionKey = "enterAction";
    static constexpr float kEnterCloseDelay = 0.5f;
    static constexpr const char* kHomeQuestion =
        "Are you sure you want to return to the home? Your current progress will be lost.";
    static constexpr const char* kMapQuestion =
        "Are you sure you want to return to the main menu? Your current progress will be lost.";

private:
    // Asks with the dialog grown out of `button`; yes locks the screen, slides the bar out
    // and runs `leave`.
    void askBeforeLeaving(engine::Node* button, const char* question, void (*leave)());

    bool _settingOpen = false;
};
