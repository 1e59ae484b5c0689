#pragma once

#include <map>
#include <string>

#include "depends/StudioLayer.h"
#include "depends/component/ChoiceAdapter.h"
#include "depends/component/GridView.h"

namespace engine {
namespace spine {
class SkeletonAnimation;
}
}  // namespace engine

// The base of a dressing screen: a layout, a model that items are put on, and an item grid fed
// by a ChoiceAdapter with the icons of one category at a time. A subclass builds the model and
// the grids in the hooks that initWithCSBFile calls, and decides what a picked item does.
class DressLayer : public StudioLayer {
public:
    // The layout (StudioLayer's loading), then initModel, replaceModel and
    // initGridAndAdapter, in that order. False only when the layout does not load.
    bool initWithCSBFile(const std::string& path) override;

    // Builds _model.
    virtual void initModel() {}
    // Puts what was chosen before on the fresh model.
    virtual void replaceModel() {}
    // Builds _gridView and _adapter.
    virtual void initGridAndAdapter() {}

    // Show and hide the item grid.
    virtual void showGrid();
    virtual void hideGrid();
    // A cell of `grid` was tapped; `number` is its item number.
    virtual void itemClick(GridView* grid, long number);
    // The grid shows the items of `kind` (the adapter's type key).
    virtual void changeGridData(const std::string& kind);

    // The folder the item folders live in ("<root>/<kind>/...").
    virtual std::string getDressRootPath() const = 0;
    // The cells of `kind`: those loaded before, else loadIconData.
    virtual GridCells getIconData(const std::string& kind);
    // Loads the cells of `kind` from its icon folder and keeps them in _iconMap (a kind
    // already there keeps its entry).
    virtual GridCells loadIconData(const std::string& kind);

    // "<root>/<kind>/icon".
    std::string getIconPath(const std::string& kind) const;

    engine::spine::SkeletonAnimation* getModel() const { return _model; }
    GridView* getGridView() const { return _gridView; }
    ChoiceAdapter* getAdapter() const { return _adapter.get(); }
    const std::string& getCurrentType() const { return _currentType; }

protected:
    engine::spine::SkeletonAnimation* _model = nullptr;  // in the node tree
    GridView* _gridView = nullptr;                       // in the node tree
    engine::RefPtr<ChoiceAdapter> _adapter;
    std::string _currentType;
    std::map<std::string, GridCells> _iconMap;
};
