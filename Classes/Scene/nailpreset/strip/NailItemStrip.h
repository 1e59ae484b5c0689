#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "depends/component/ChoiceAdapter.h"
#include "depends/component/GridView.h"
#include "engine/base/Ref.h"

class CFLayer;
namespace engine {
class Sprite;
}

// The pop-up strip of item icons that the salon and its design screen both show above their
// table: a popup picture holding one horizontal row of icons (a GridView fed by a
// ChoiceAdapter), the icons of each category loaded once per screen, the jump of freshly
// loaded icons and the swap from one category to the next. A member of the screen that owns
// it; everything it starts runs on that screen's nodes and goes with them.
class NailItemStrip {
public:
    // What differs between the two screens.
    struct Style {
        // A category's icons: "%s" the category, "%d" the icon's number.
        std::string iconPattern;
        bool logCacheHits = false;
        // How many of the last icons jump when a category is first shown (0: all of them),
        // and the pause each takes after its jump before the row scrolls back.
        size_t jumpingIcons = 0;
        float restAfterJump = 0.0f;
        // Whether a category the player has not picked from yet frames its remembered item.
        bool frameUnpickedChoice = false;
    };
    using ItemClick = GridView::ItemClickCallback;

    static constexpr const char* kPopupPicture = "content/nailpreset/table_popup.png";
    static constexpr const char* kChosenFrame = "ui/item_border.png";
    static constexpr const char* kCacheHitMessage = "load image resource from cache!";
    static constexpr float kPopupX = 320.0f;
    static constexpr float kPopupY = -30.0f;  // from the bottom edge: below the screen
    static constexpr int kPopupZOrder = -1;
    static constexpr float kSwapSeconds = 0.25f;
    static constexpr float kJumpHeight = 40.0f;
    static constexpr float kJumpSeconds = 0.15f;
    static constexpr float kJumpStep = 0.1f;
    static constexpr float kAnimationDelay = 0.1f;
    static constexpr float kScrollBackSeconds = 1.0f;
    static constexpr float kGridDrop = 20.0f;
    static constexpr float kIconSpacing = 15.0f;

    // Builds the popup (hidden, below the screen) on the owner's UI layer and the grid on it.
    // A popup picture that does not load leaves the strip without popup and grid (logged).
    void build(CFLayer* owner, const Style& style, const ItemClick& itemClick);

    // Swaps the popup to `category`: slides the shown one away, loads, slides it up over a
    // table of `tableHeight`.
    void show(const std::string& category, float tableHeight);
    // Slides the popup down by twice its height and hides it.
    void hide();
    // The category's icons into the grid: from the cache, or loaded and made to jump.
    void prepareItemData(const std::string& category);
    void playIconAnimation(const GridCells& icons);

    // The item picked in the current category: framed and remembered (-1 or 0 frames none).
    void choose(long number);

    engine::Sprite* getPopup() const { return _popup; }
    GridView* getGrid() const { return _grid; }
    ChoiceAdapter* getAdapter() const { return _adapter.get(); }
    bool isCached(const std::string& category) const { return _iconCache.count(category) > 0; }

private:
    void placeAtHome() const;

    CFLayer* _owner = nullptr;         // the screen this strip is a member of
    engine::Sprite* _popup = nullptr;  // child of the owner's UI layer
    GridView* _grid = nullptr;         // child of the popup
    engine::RefPtr<ChoiceAdapter> _adapter;
    Style _style;
    std::map<std::string, GridCells> _iconCache;
    std::set<std::string> _pickedCategories;
};
