#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}
class CircularScrollView;

// The item source of a CircularScrollView: it keeps the items in order, hands each to the view
// and lets a subclass decorate them. Positions are 1-based, counted over the adapter's whole
// list. The view holds the adapter (one reference, taken by create); the adapter only points
// back at the view.
class CircularAdapter : public engine::Ref {
public:
    // Bound to `view` and registered with it; the view's reference keeps it alive. A null view
    // gives an adapter that feeds nothing (logged).
    static CircularAdapter* create(CircularScrollView* view);
    ~CircularAdapter() override;

    // Takes the items out of the view, then hands it the new ones in order.
    virtual void setDatas(const std::vector<engine::Node*>& items);
    // Appends after the present items.
    virtual void addDatas(const std::vector<engine::Node*>& items);
    virtual void addData(engine::Node* item);
    // itemRefresh for every item, in order.
    virtual void refresh();
    virtual int getCount() const { return static_cast<int>(_items.size()); }
    virtual bool isEmpty() const { return _items.empty(); }

    // Hooks the view calls: a press on an item, the touch ending on it, the press given up
    // (the finger travelled too far).
    virtual void itemDown(engine::Node* item);
    virtual void itemUp(engine::Node* item);
    virtual void itemCancel(engine::Node* item);
    // Decorates an item as it is handed to the view: here a hidden selection frame (tag
    // kSelectionFrameTag), added once.
    virtual void itemView(engine::Node* item, int position);
    virtual void itemRefresh(engine::Node* item, int position);

    // The owner's item category ("frame", "color", "chain"...); the view never reads it.
    virtual const std::string& getType() const { return _type; }
    virtual void setType(const std::string& type) { _type = type; }

    std::vector<engine::Node*> getItems() const;
    CircularScrollView* getView() const { return _view; }

    static constexpr int kSelectionFrameTag = 10;
    static constexpr const char* kSelectionFramePicture = "content/select_state.png";

protected:
    CircularAdapter() = default;
    // Points at the view and registers with it (a subclass's factory calls it).
    void bindTo(CircularScrollView* view);

private:
    friend class CircularScrollView;
    // Hands items [from, end) to the view, each decorated first.
    void feedFrom(size_t from);

    CircularScrollView* _view = nullptr;  // not counted: the view holds the adapter
    std::vector<engine::RefPtr<engine::Node>> _items;
    std::string _type;
};
