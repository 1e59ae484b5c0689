/*
 * Keeps an ordered, counted list of nodes and feeds it to a scroll view. Both setDatas and addData
 * lead into addDatas, and from there feedFrom decorates each new item through itemView before the
 * view receives it. Without a view the items are still stored and decorated, just not shown.
 */
#include "Scene/headwear/component/CircularAdapter.h"

#include <new>

#include "Scene/headwear/component/CircularScrollView.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

CircularAdapter* CircularAdapter::create(CircularScrollView* view) {
    auto* adapter = new (std::nothrow) CircularAdapter();
    if (!adapter) return nullptr;
    adapter->autorelease();
    adapter->bindTo(view);
    return adapter;
}

void CircularAdapter::bindTo(CircularScrollView* view) {
    if (!view) {
        engine::log("CircularAdapter: no view to feed");
        return;
    }
    _view = view;
    // The view takes its counted reference here, which keeps the adapter alive after create's
    // autorelease; an adapter it replaces loses its pointer to the view.
    view->setAdapter(this);
}

CircularAdapter::~CircularAdapter() = default;

void CircularAdapter::setDatas(const std::vector<engine::Node*>& items) {
    // The new list may hold items of the old one that only this adapter and the view keep.
    const std::vector<engine::RefPtr<engine::Node>> incoming(items.begin(), items.end());
    // The view must let go first, while _items still names what has to be taken out.
    if (_view) {
        for (const auto& item : _items)
            _view->removeItem(item.get());
    }
    _items.clear();
    addDatas(items);
}

void CircularAdapter::addDatas(const std::vector<engine::Node*>& items) {
    // The old size marks the first new item: with three present and two added, feedFrom handles
    // only positions 4 and 5. Null entries are skipped and use up no position.
    const size_t from = _items.size();
    for (engine::Node* item : items) {
        if (item) _items.emplace_back(item);
    }
    feedFrom(from);
}

void CircularAdapter::addData(engine::Node* item) {
    addDatas({item});
}

void CircularAdapter::feedFrom(size_t from) {
    for (size_t i = from; i < _items.size(); ++i) {
        engine::Node* item = _items[i].get();
        itemView(item, static_cast<int>(i) + 1);
        if (_view) _view->addItem(item);
    }
}

void CircularAdapter::refresh() {
    for (size_t i = 0; i < _items.size(); ++i)
        itemRefresh(_items[i].get(), static_cast<int>(i) + 1);
}

void CircularAdapter::itemDown(engine::Node*) {}
void CircularAdapter::itemUp(engine::Node*) {}
void CircularAdapter::itemCancel(engine::Node*) {}
void CircularAdapter::itemRefresh(engine::Node*, int) {}

void CircularAdapter::itemView(engine::Node* item, int) {
    // An item fed again through setDatas still carries its frame, and the tag check stops a second
    // one.
    if (!item || item->getChildByTag(kSelectionFrameTag)) return;
    engine::Sprite* frame = engine::Sprite::create(kSelectionFramePicture);
    if (!frame) return;
    const engine::Size size = item->getContentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    frame->setVisible(false);
    item->addChild(frame, 1, kSelectionFrameTag);
}

std::vector<engine::Node*> CircularAdapter::getItems() const {
    return engine::rawPointers(_items);
}
