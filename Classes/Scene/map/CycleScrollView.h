#pragma once

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Sprite;
}

// The map's scrolling background: a screen-sized colour layer holding a bouncing scroll view
// whose container carries a strip of pictures laid end to end, an extra picture just beyond
// each end of the strip, and content nodes that scroll with it. It scrolls one way only and
// does not wrap: the bounce is what shows the extra pictures.
class CycleScrollView : public engine::LayerColor, public engine::ui::ScrollViewDelegate {
public:
    using Direction = engine::ui::ScrollView::Direction;

    // Null (logged) when the view cannot be built. Pictures that do not load are left out.
    static CycleScrollView* create(const std::vector<std::string>& picturePaths,
                                   Direction direction);
    using engine::LayerColor::init;
    bool init(const std::vector<std::string>& picturePaths, Direction direction);

    // Content is given in design coordinates across the scroll direction: the design offset
    // is added on that axis. A null node is refused.
    void addChildToContainer(engine::Node* node);
    // A picture that ends where the strip starts; a second call changes its picture.
    void addExtraLeft(const std::string& picturePath);
    // A picture that starts where the strip ends now; a second call changes its picture.
    void addExtraRight(const std::string& picturePath);

    virtual engine::LayerColor* getContainer() const { return _container; }
    virtual engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    // The extra pieces, null until their first picture loaded.
    engine::Sprite* getExtraLeft() const { return _leftHolder; }
    engine::Sprite* getExtraRight() const { return _rightHolder; }

    // The building steps of init.
    void initScrollView();
    void initResources();
    // Appends a picture to the strip and grows the scrollable content by its length. Lengths
    // are summed in whole points, each step truncated.
    void addContainerBgChild(engine::Node* node);

    static constexpr engine::Color4B kViewColor{251, 187, 184, 255};
    static constexpr engine::Color4B kContainerColor{155, 170, 170, 0};
    static constexpr const char* kNullChildMessage = "Child node can not be none!";

private:
    bool isHorizontal() const { return _direction == Direction::HORIZONTAL; }
    // The holder takes the picture's texture and rectangle.
    static void showPicture(engine::Sprite* holder, const engine::Sprite* picture);

    // Where the next strip picture goes: along the strip its length so far, across it the
    // middle line.
    int _runningX = 0;
    int _runningY = 0;
    std::vector<std::string> _picturePaths;
    engine::LayerColor* _container = nullptr;       // child of the scroll view
    engine::ui::ScrollView* _scrollView = nullptr;  // child of this view
    Direction _direction = Direction::HORIZONTAL;
    engine::Sprite* _leftHolder = nullptr;  // children of the container, made on first use
    engine::Sprite* _rightHolder = nullptr;
};
