#pragma once

#include <functional>

#include "engine/ui/Button.h"

// The publisher's more-games button, which the device service places on a screen. On the
// desktop it is the pack's "more" button at the bottom-left corner (bottom-right on request).
// A tap runs the click call the screen set, or opens the more-games page when none is set.
// While shown it is the more-games manager's current button.
class ZQVMoreGameButton : public engine::ui::Button {
public:
    static constexpr const char* kPicture = "studio/studio_ui/public/public_btn_more.png";
    static constexpr const char* kName = "btn_more_games";
    static constexpr float kMargin = 16.0f;
    static constexpr int kZOrder = 1000;

    // `pulsing`: the button breathes to draw the eye.
    static ZQVMoreGameButton* create(bool pulsing);
    ~ZQVMoreGameButton() override;

    using Button::init;
    bool init(bool pulsing);

    // Adds the button to `parent` at a bottom corner of the screen; left unless `atRight`.
    void showButton(engine::Node* parent, bool atRight);
    void setClickCall(std::function<void()> call) { _clickCall = std::move(call); }

    // What a tap does.
    void click();

private:
    void startPulsing();

    std::function<void()> _clickCall;
};
