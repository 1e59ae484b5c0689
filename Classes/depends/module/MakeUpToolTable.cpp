// MakeUpLayer::loadTools: the tool table's rows as tools on a paged bar.
#include <memory>

#include "depends/component/CSVParse.h"
#include "depends/module/MakeUpLayer.h"
#include "depends/module/ToolManager.h"
#include "engine/base/Log.h"

// A null return means only that the bar could not be made. An unreadable table still gives a bar,
// so callers must not take a non-null result as proof that there are tools.
ToolPageControl* MakeUpLayer::loadTools(const std::string& path, float barHeight,
                                        float marginBottom) {
    ToolPageControl* bar = ToolPageControl::create(barHeight);
    if (!bar) return nullptr;
    bar->setMarginBottom(marginBottom);
    // The callback holds a bare pointer to the layer, so pages may change only while the layer
    // lives.
    bar->setPageChangeCallback([this](int page) { pageChange(page); });
    std::unique_ptr<CSVParse> table = CSVParse::create(path);
    if (!table) {
        engine::log("MakeUpLayer: tool table '%s' could not be read; the bar has no tools",
                    path.c_str());
    } else {
        // Row 0 is passed over: a table of 4 rows makes tools from rows 1 to 3, and one of a
        // single row makes none.
        for (int row = 1; row < table->getRows(); ++row) {
            makeTool(tool_table::readRow(*table, row), bar);
        }
    }
    _toolPage = bar->getCurrentPage();
    return bar;
}

// Returns null for a row without a loadable normal picture. loadTools ignores the result, so one
// bad row does not stop those after it.
Tool* MakeUpLayer::makeTool(const ToolRow& row, ToolPageControl* bar) {
    if (row.defaultImg.empty()) {
        engine::log("MakeUpLayer: tool table row %d has no defaultImg; skipped", row.row);
        return nullptr;
    }
    Tool* tool = Tool::create(row.defaultImg, row.selectImg, row.useImg);
    if (!tool) {
        engine::log("MakeUpLayer: tool table row %d: defaultImg '%s' did not load; skipped",
                    row.row, row.defaultImg.c_str());
        return nullptr;
    }
    tool->setToolTag(row.tag);
    tool->setDragPoint(row.dragPoint);
    tool->setResponsePoint(row.responsePoint);
    tool->setActionPoint(row.actionPoint);

    ToolManager* manager = ToolManager::getInstance();
    // The row's effects are indexed by ToolPhase value, 0 for Default up to 4 for Click.
    for (int phase = 0; phase < kToolPhaseCount; ++phase) {
        manager->setToolEffect(tool, static_cast<ToolPhase>(phase),
                               row.effects[static_cast<size_t>(phase)]);
    }
    manager->setToolLogic(tool, row.logic);
    bar->addTool(tool, row.page);

    ToolBean bean;
    bean.model = _model;
    bean.boneName = row.boneName;
    bean.brushPath = row.brushPath;
    bean.targetPath = row.targetPath;
    bean.particle = row.particle;
    bean.soundLoop = row.soundLoop;
    bean.soundClick = row.soundClick;
    tool->setToolBean(bean);

    // Registration follows the names and the bean because it makes the logic and runs its
    // dataRefresh, which reads the bean.
    manager->registerTool(tool);
    toolAdded(tool);
    return tool;
}
