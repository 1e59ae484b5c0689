#pragma once

// A makeup-station-like layer on stage that builds its tool bar from the pack's test tool
// tables, with every hook written into the tool journal (see ToolStage.h).

#include <string>
#include <vector>

#include "ToolStage.h"
#include "depends/module/MakeUpLayer.h"
#include "depends/module/ToolPageControl.h"

namespace framework_test {

constexpr const char* kToolTable = "content/test/tools/ToolTable.csv";
constexpr const char* kReorderedToolTable = "content/test/tools/ToolTableReordered.csv";
constexpr const char* kGapToolTable = "content/test/tools/ToolTableGap.csv";

class TableLayer : public MakeUpLayer {
public:
    static TableLayer* create();

    void initModel() override;
    void replaceModel() override { note("replaceModel"); }
    void initSaveBoneNames(std::vector<std::string>& names) override;
    void initGridAndAdapter() override { note("initGridAndAdapter"); }
    void showGrid() override { note("showGrid"); }
    void hideGrid() override { note("hideGrid"); }
    void changeGridData(const std::string& type) override { note("grid:" + type); }
    void toolAdded(Tool* tool) override { note("added:" + tool->getToolTag()); }
    void pageChange(int page) override;

    bool touchTool(Tool* tool) override;
    void toolBegin(Tool* tool) override { note(tool->getToolTag() + ":begin"); }
    void toolMove(Tool* tool) override { note(tool->getToolTag() + ":move"); }
    void toolEnd(Tool* tool) override { note(tool->getToolTag() + ":end"); }
    void toolClick(Tool* tool) override;
    void toolCanNotUse(Tool* tool) override { note(tool->getToolTag() + ":notUse"); }

    bool touchToolAnswer = true;

private:
    static void note(const std::string& line) { toolJournal().push_back(line); }
};

class ToolTableStage : public ToolStage {
protected:
    void SetUp() override;

    // The layer's bar from `table`, 200 high with tools 20 above its bottom, placed along the
    // bottom of the screen, centred.
    ToolPageControl* loadBar(const std::string& table);
    // The middle of a tool, in world points.
    static engine::Vec2 centreOf(const Tool* tool);
    // Writes a table (header and rows, cells joined by ",") with the given line end into the
    // temporary folder; gives its full path.
    std::string writeTable(const std::vector<std::string>& lines, const std::string& lineEnd);
    // A table line for a tool of the pack's test pictures on `page`.
    static std::string toolLine(const std::string& tag, const std::string& page);
    static const char* const kHeader;

    TableLayer* layer = nullptr;
    ToolPageControl* bar = nullptr;
    testsupport::ScopedTempDir tables;
    int _tablesWritten = 0;
};

}  // namespace framework_test
