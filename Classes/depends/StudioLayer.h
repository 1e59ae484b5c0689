#pragma once

#include <functional>
#include <string>

#include "depends/CFLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

// A screen made from a layout file. The layout goes into the UI layer, laid out for the visible
// size with its design content centred on the screen; every button in it reports to
// onButtonClick (and plays the sound the layout names for it when released), every check box
// to onCheckBoxClick; the file's timeline runs on the layout, played by name.
class StudioLayer : public CFLayer {
public:
    using ButtonHandler = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>;
    using CheckBoxHandler = std::function<void(engine::Ref*, engine::ui::CheckBox::EventType)>;

    // A layer without a layout (a subclass loads one in its own init).
    static StudioLayer* create();
    static StudioLayer* createWithCSB(const std::string& path);

    ~StudioLayer() override;

    // Loads the layout; false (logged) when the file gives no layout.
    virtual bool initWithCSBFile(const std::string& path);
    // The same for the older ".json" layouts.
    virtual bool initWithFile(const std::string& path);

    // The layout's root node (null before a layout loaded).
    engine::Node* getRootNode() const { return m_pCsbNode; }
    // The layout's timeline, running on the root (null when the file has none).
    engine::ui::ActionTimeline* getTimeline() const { return m_pTimeline; }
    // Plays a named animation of the layout's timeline; false when there is none of that name.
    bool playAction(const std::string& name, bool loop);
    bool isTimelinePlaying() const;

    // A picture in the background layer, centred on the screen; a second call changes the
    // picture of the same sprite.
    void setBackground(const std::string& path);
    engine::Sprite* getBackground() const { return _background; }

    // The widget of that name anywhere under the layout root (null when none).
    engine::ui::Widget* findViewByName(const std::string& name) const;
    template <typename T>
    T* findViewByName(const std::string& name) const {
        return dynamic_cast<T*>(findViewByName(name));
    }
    engine::ui::Button* findButton(const std::string& name) const;
    engine::ui::CheckBox* findCheckBox(const std::string& name) const;
    engine::ui::Text* findText(const std::string& name) const;
    engine::ui::ImageView* findImageView(const std::string& name) const;
    // Any node of that name under `root`, depth first (null when none).
    static engine::Node* findNodeByName(engine::Node* root, const std::string& name);

    // Every button under `root` reports to onClick (its sound, then onButtonClick), or to
    // `handler` when one is given (then the handler does everything, sound included).
    void setClickForBtns(engine::Node* root, ButtonHandler handler = nullptr);
    // Every check box under `root` reports to onCheckBoxClick, or to `handler`.
    void setClickForCheckBoxs(engine::Node* root, CheckBoxHandler handler = nullptr);

    // The layer's own click dispatch: on a release the button's layout sound plays, then
    // onButtonClick runs with every touch phase.
    void onClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    virtual void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    virtual void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type);

    // Sizes a layout root to the visible area and lays it out again for that size. The
    // root's children without layout rules (design content) move by the design offset onto the
    // centred design area; children with rules go where their rules put them. Each moved child
    // sits in a plain holder node that carries the move while the child keeps its design
    // position, so the file's timelines (in design coordinates) play in the right place. For
    // layouts a scene loads besides its own; call it once per tree.
    static void fitToVisibleArea(engine::Node* root);

protected:
    engine::Node* m_pCsbNode = nullptr;                 // child of the UI layer
    engine::ui::ActionTimeline* m_pTimeline = nullptr;  // retained

private:
    bool loadLayout(const std::string& path);
    void forgetLayout();

    engine::Sprite* _background = nullptr;  // child of the background layer
};
