#pragma once

#include <functional>
#include <string>
#include <vector>

#include "depends/StudioLayer.h"
#include "engine/math/Color.h"

namespace engine {
class Armature;
class ClippingNode;
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace engine
class CircularAdapter;
class CircularScrollView;
class ScribblePatternItem;
class UIRotateScrollPan;

// The pendant designer, an overlay over the necklace scene: a frame chosen on one carousel, a
// fill painted with a colour or a glitter pen chosen on a second carousel (or erased), a
// pattern band and a decoration chosen on two wheels. The paint is clipped to the frame's
// ground shape. Done saves the pendant into the saved-design store ("necklaceDIY"), calls the
// close callback 0.2 s later and removes the designer. While it is open it takes every touch
// over it: what lies beneath gets none.
class DIYLayer : public StudioLayer {
public:
    using CloseCallback = std::function<void()>;

    // What a colour carousel item does when it is chosen.
    struct ColourItem {
        enum Kind { kEraser, kGlitter, kColour };
        Kind kind = kEraser;
        int number = 0;  // the icon's number: glitter pen 2..20, colour table row 1..20
    };

    ENGINE_CREATE_FUNC(DIYLayer)
    ~DIYLayer() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) override;

    void setCallback(CloseCallback callback) { _closeCallback = std::move(callback); }

    void initUI();
    void initCircularScrollView();
    void initRotateScrollPan();
    void initAccessory();
    std::vector<engine::Node*> loadItemData(const std::string& category);

    void frameCircularViewCall();
    void colorCircularViewCall();
    void patternRotatePanCall(UIRotateScrollPan* sender, int index);
    void decorationRotatePanCall(UIRotateScrollPan* sender, int index);

    // The colour carousel's items in order: glitter icon k, then colour icon k, for k from 1 to
    // 20 (glitter 1 is the eraser). A missing icon, or a colour without a table row, is left
    // out. Icons are found by their tags.
    static std::vector<ColourItem> planColourItems(const std::vector<engine::Node*>& colours,
                                                   const std::vector<engine::Node*>& glitters,
                                                   size_t tableRows);
    // The colours of a colour table ("r", "g", "b" columns, one row a colour); empty when the
    // file cannot be read.
    static std::vector<engine::Color3B> readColorTable(const std::string& path);

    static std::string getRootPath() { return "content/DIY"; }

    // State, for the necklace scene and tests.
    bool isClosing() const { return _closing; }
    engine::Armature* getAccessory() const { return _accessory; }
    engine::Sprite* getGroundingSprite() const { return _groundingSprite; }
    engine::ClippingNode* getClippingNode() const { return _clipping; }
    ScribblePatternItem* getPaintPiece() const { return _paintPiece; }
    engine::Sprite* getPatternSprite() const { return _patternSprite; }
    CircularScrollView* getFrameCarousel() const { return _frameView; }
    CircularScrollView* getColourCarousel() const { return _colourView; }
    UIRotateScrollPan* getPatternWheel() const { return _patternWheel; }
    UIRotateScrollPan* getDecorationWheel() const { return _decorationWheel; }
    int getChosenFrameItem() const { return _chosenFrame; }
    int getChosenColourItem() const { return _chosenColour; }
    const std::vector<ColourItem>& getColourItems() const { return _colourItems; }
    const std::vector<engine::Color3B>& getColourTable() const { return _colours; }
    engine::Node* getDoneLayout() const { return _doneLayout; }

    static constexpr const char* kLayout = "studio/DIY.csb";
    static constexpr const char* kDoneLayout = "studio/btn_done.csb";
    static constexpr const char* kBackground = "content/bg/necklace_bg2.jpg";
    static constexpr const char* kAccessoryFile = "animation/diy_necklace/diy_necklace.ExportJson";
    static constexpr const char* kAccessoryName = "diy_necklace";
    static constexpr const char* kColourTable = "content/DIY/color/colorConfig.csv";
    static constexpr const char* kSaveFolder = "necklaceDIY";
    static constexpr const char* kNoPictureMessage =
        "DIYLayer: the pendant could not be captured, nothing is saved";
    static constexpr int kCarouselColours = 20;
    static constexpr float kCaptureScale = 0.26f;
    static constexpr float kCloseDelay = 0.2f;
    static constexpr float kChooseDistance = 20.0f;
    static constexpr float kGrowDistance = 80.0f;
    static constexpr int kStencilPictureTag = 256;

private:
    // The scaling pass over a carousel's items; the 1-based position of the item near the
    // centre, 0 when none is.
    static int choiceOf(CircularScrollView* view);
    void applyFrame(int frame);
    void applyColourItem(const ColourItem& item);
    void addColourItems(const std::vector<engine::Node*>& colours,
                        const std::vector<engine::Node*>& glitters);
    void swallowTouchesBeneath();
    void done();

    engine::Node* _doneLayout = nullptr;                  // child of the UI layer
    engine::ui::ActionTimeline* _doneTimeline = nullptr;  // retained
    CloseCallback _closeCallback;
    bool _closing = false;
    int _initialFrame = 0;
    engine::Armature* _accessory = nullptr;      // child of the content layer
    engine::Sprite* _groundingSprite = nullptr;  // child of the content layer
    CircularScrollView* _frameView = nullptr;    // child of "icon_bg"
    CircularAdapter* _frameAdapter = nullptr;    // held by its view
    int _chosenFrame = 0;
    CircularScrollView* _colourView = nullptr;  // child of the UI layer
    CircularAdapter* _colourAdapter = nullptr;
    int _chosenColour = 0;
    std::vector<ColourItem> _colourItems;  // by carousel position
    std::vector<engine::Color3B> _colours;
    UIRotateScrollPan* _patternWheel = nullptr;                // child of "pattern_bg"
    UIRotateScrollPan* _decorationWheel = nullptr;             // child of "deco_bg"
    engine::ClippingNode* _clipping = nullptr;                 // child of the content layer
    ScribblePatternItem* _paintPiece = nullptr;                // child of the clipping node
    engine::Sprite* _patternSprite = nullptr;                  // child of the clipping node
    engine::EventListenerTouchOneByOne* _swallower = nullptr;  // held by the dispatcher
};
