#pragma once

#include <string>
#include <vector>

#include "depends/StudioLayer.h"
#include "depends/component/ChoiceAdapter.h"
#include "depends/component/GridView.h"
#include "depends/module/Tool.h"
#include "depends/module/ToolPageControl.h"
#include "depends/module/ToolTable.h"
#include "engine/base/Ref.h"
#include "engine/math/Size.h"

// The base of a makeup station: a layout layer that builds its paged tool bar from a tool
// table and reacts to the tool runtime through hooks a station overrides.
//
// - initWithCSBFile loads the layout, then (only when it loaded) runs initModel,
//   replaceModel, initSaveBoneNames and initGridAndAdapter in that order.
// - While on stage the layer's hooks are the tool runtime's callbacks: toolBegin, toolMove,
//   toolEnd, toolClick, touchTool and toolCanNotUse. They are dropped when it leaves.
// - loadTools makes one tool per table row, calling toolAdded for each, and binds the bar's
//   page-change callback to pageChange.
// - When it leaves the stage the tool runtime forgets the tools and callbacks of this layer
//   (the runtime is a singleton; nothing of a gone station may stay in it).
class MakeUpLayer : public StudioLayer {
public:
    static constexpr const char* kMakeUpRootPath = "content/makeup";

    ~MakeUpLayer() override;

    bool initWithCSBFile(const std::string& path) override;
    void onEnter() override;
    void onExit() override;

    // Reads the tool table, makes a tool for every row (see docs/tools.md), registers it with
    // the tool runtime and lays it out on a new bar `barHeight` high with its tools
    // `marginBottom` above its bottom. The bar is returned for placing (not added anywhere);
    // it is empty when the table cannot be read. Rows whose normal picture is empty or does
    // not load are skipped with a log line.
    ToolPageControl* loadTools(const std::string& path, float barHeight, float marginBottom);

    // --- hooks: the station's steps ---
    virtual void initModel() {}
    virtual void replaceModel() {}
    // Appends the names of the slot canvases the face render saves.
    virtual void initSaveBoneNames(std::vector<std::string>& /*names*/) {}
    virtual void initGridAndAdapter() {}
    virtual void showGrid() {}
    virtual void hideGrid() {}
    virtual void changeGridData(const std::string& /*type*/) {}
    // A cell of `grid` was tapped; `index` is its item number.
    virtual void itemClick(GridView* /*grid*/, long /*index*/) {}
    // The cells of a category: loadIconData's, rebuilt on every call.
    virtual GridCells getIconData(const std::string& type) { return loadIconData(type); }
    // The numbered icons of getIconPath(type), each a cell of its own number.
    virtual GridCells loadIconData(const std::string& type);
    // Puts item `index` of category `type` on the model (and records it, for a station).
    virtual void changeClothes(const std::string& /*type*/, long /*index*/) {}
    // The face as painted, a sprite of getMakeUpSize(); null when nothing can be rendered.
    virtual engine::Sprite* saveMakeUpSprite(float /*x*/, float /*y*/) { return nullptr; }
    // A tool made from a table row, registered with the tool runtime.
    virtual void toolAdded(Tool* /*tool*/) {}
    // After a swipe, with the 1-based page: no current tool any more, and the grid hides.
    virtual void pageChange(int page);

    // --- hooks: the tool runtime's callbacks ---
    virtual bool touchTool(Tool* /*tool*/) { return true; }
    virtual void toolBegin(Tool* /*tool*/) {}
    virtual void toolMove(Tool* /*tool*/) {}
    virtual void toolEnd(Tool* /*tool*/) {}
    // A tool in use whose touch was cancelled rather than let go; toolEnd unless overridden.
    virtual void toolCancel(Tool* tool) { toolEnd(tool); }
    // A tool's type (its bean's targetPath) opens its items; the same tool again, or a tool
    // without a type, hides them.
    virtual void toolClick(Tool* tool);
    virtual void toolCanNotUse(Tool* /*tool*/) {}

    // --- what the station keeps here ---
    // The model the tools' beans carry; held with a reference.
    engine::Node* getModel() const { return _model.get(); }
    void setModel(engine::Node* model) { _model = model; }
    ToolPageControl* getToolBar() const { return _toolBar.get(); }
    void setToolBar(ToolPageControl* bar) { _toolBar = bar; }
    // The page loadTools left the bar on (0 before, or for an empty bar).
    int getToolPage() const { return _toolPage; }
    Tool* getCurrentTool() const { return _currentTool.get(); }
    void setCurrentTool(Tool* tool) { _currentTool = tool; }
    const std::vector<std::string>& getSaveBoneNames() const { return _saveBoneNames; }
    // The main item grid (in the node tree) and its adapter (held with a reference); a station
    // makes them in initGridAndAdapter.
    GridView* getGridView() const { return _gridView; }
    ChoiceAdapter* getAdapter() const { return _adapter.get(); }
    void setMakeUpSizeAndScale(const engine::Size& size, float scale);
    const engine::Size& getMakeUpSize() const { return _makeUpSize; }
    float getMakeUpScale() const { return _makeUpScale; }

    // "content/makeup" and a category's icon folder "content/makeup/<type>/icon".
    static std::string getMakeUpRootPath() { return kMakeUpRootPath; }
    static std::string getIconPath(const std::string& type);

protected:
    // One table row as a tool on the bar; null (logged) when no tool can be made for it.
    Tool* makeTool(const ToolRow& row, ToolPageControl* bar);

    // Whether the tool runtime sits in this layer's tree.
    bool holdsToolRuntime() const;

    engine::RefPtr<engine::Node> _model;
    GridView* _gridView = nullptr;  // in the node tree
    engine::RefPtr<ChoiceAdapter> _adapter;
    engine::RefPtr<ToolPageControl> _toolBar;
    engine::RefPtr<Tool> _currentTool;
    std::vector<std::string> _saveBoneNames;
    engine::Size _makeUpSize;
    float _makeUpScale = 1.0f;
    int _toolPage = 0;
};
