#pragma once

// A carousel of five 60x60 pictures with 20 points between them (cells of 80) in a 400x100
// view centred on (320, 480): the view covers x 120..520, y 430..530 on the screen, and the
// items start at x 40, 120, 200, 280 and -40 (the last one left of the first) in the view.

#include <algorithm>
#include <string>
#include <vector>

#include "HeadwearStage.h"
#include "Scene/headwear/component/CircularAdapter.h"
#include "Scene/headwear/component/CircularScrollView.h"

namespace headwear_test {

// Writes down the hooks the view calls, as "down 3", "up 3", "cancel 3".
class RecordingAdapter : public CircularAdapter {
public:
    static RecordingAdapter* create(CircularScrollView* view) {
        auto* adapter = new RecordingAdapter();
        adapter->autorelease();
        adapter->bindTo(view);
        return adapter;
    }
    void itemDown(engine::Node* item) override { hooks.push_back("down " + name(item)); }
    void itemUp(engine::Node* item) override { hooks.push_back("up " + name(item)); }
    void itemCancel(engine::Node* item) override { hooks.push_back("cancel " + name(item)); }

    std::vector<std::string> hooks;

private:
    std::string name(engine::Node* item) const {
        const auto items = getItems();
        return std::to_string(std::find(items.begin(), items.end(), item) - items.begin() + 1);
    }
};

template <typename View = CircularScrollView>
class CarouselStage : public HeadwearStage {
protected:
    static constexpr float kCell = 80;
    static constexpr int kItems = 5;

    void SetUp() override {
        HeadwearStage::SetUp();
        if (IsSkipped()) return;
        holder = engine::Node::create();
        scene->addChild(holder);
        strip = engine::Node::create();
        holder->addChild(strip);
        view = View::create(Size(400, 100));
        view->setPosition(320, 480);
        strip->addChild(view);
        view->setSpace(20);
        view->setItemClickBack([this](CircularScrollView* sender, long index) {
            EXPECT_EQ(sender, view);
            clicks.push_back(index);
        });
        view->setScrollCallback([this] { ++scrolls; });
        adapter = RecordingAdapter::create(view);
        adapter->setDatas(makeItems(kItems));
        step();
    }

    static std::vector<engine::Node*> makeItems(int count) {
        std::vector<engine::Node*> items;
        for (int i = 0; i < count; ++i)
            items.push_back(picture(60, 60));
        return items;
    }

    engine::Node* item(int position) const { return view->getAllItems().at(position - 1); }
    float x(int position) const { return item(position)->getPositionX(); }
    // Where item `position` stands on the screen.
    Vec2 onScreen(int position) const {
        return item(position)->getParent()->convertToWorldSpace(item(position)->getPosition());
    }
    std::vector<float> sortedXs() const {
        std::vector<float> xs;
        for (engine::Node* node : view->getAllItems())
            xs.push_back(node->getPositionX());
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // How far the strip moved between two readings of item 1, whatever wrapping did.
    float movedSince(float before) const {
        float moved = x(1) - before;
        const float wrapWidth = view->getWrapWidth();
        while (moved > wrapWidth / 2)
            moved -= wrapWidth;
        while (moved < -wrapWidth / 2)
            moved += wrapWidth;
        return moved;
    }

    engine::Node* holder = nullptr;
    engine::Node* strip = nullptr;
    View* view = nullptr;
    RecordingAdapter* adapter = nullptr;
    std::vector<long> clicks;
    int scrolls = 0;
};

}  // namespace headwear_test
