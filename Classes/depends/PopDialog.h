#pragma once

#include <functional>
#include <string>

#include "depends/StudioLayer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

// The yes/no confirmation dialog. One shows at a time: asking again while one is up does
// nothing. It grows out of the node it was opened from, takes every touch that its buttons do
// not (nothing below it reacts), and takes the back key as "no". Either answer closes the
// dialog first and then runs that answer's callback.
//
// Its layout names the text "Text_dialog", the buttons "btn_yes" and "btn_no" and the panel
// "bg" (the part that grows out of the origin node).
class PopDialog : public StudioLayer {
public:
    using Answer = std::function<void()>;

    static constexpr const char* kDefaultLayout = "studio/pop_dialog.csb";
    static constexpr int kDialogZOrder = 10000;
    static constexpr float kGrowSeconds = 0.3f;

    // Opens a dialog in `parent` (null: nothing opens). An empty layout path takes the default
    // layout; one that does not load gives a plain dialog with the same widget names. `originNode`
    // may be null: then the dialog grows from the middle of the screen. Returns the dialog, or null
    // when none opened.
    static PopDialog* showInNode(engine::Node* parent, const std::string& text,
                                 engine::Node* originNode, Answer yes, Answer no,
                                 const std::string& layoutPath = "");
    // Removes the dialog that is showing, if any, without answering.
    static void clearDialog();
    // The dialog showing now, or null.
    static PopDialog* getShowingDialog();

    ~PopDialog() override;

    bool initDialog(const std::string& text, Answer yes, Answer no, const std::string& layout);

    // Answers as if that button had been released.
    void answerYes();
    void answerNo();

    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;
    void onExit() override;

private:
    void growFrom(engine::Node* originNode);
    void close(const Answer& answer);
    void swallowTouchesBelow();
    void buildPlainLayout();

    Answer _yes;
    Answer _no;
    bool _answered = false;
};
