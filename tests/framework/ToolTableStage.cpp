/*
 * Puts a station-like layer on stage and builds its tool bar from a CSV table. SetUp creates the
 * layer, loads its studio file, runs it and seats the manager in its content layer; loadBar then
 * fills the bar, either from a pack table or from one made with toolLine and writeTable. The
 * layer's hooks write to the shared tool journal, which SetUp empties at its end.
 */
#include "ToolTableStage.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"

using engine::Vec2;

namespace framework_test {

TableLayer* TableLayer::create() {
    auto* layer = new (std::nothrow) TableLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void TableLayer::initModel() {
    note("initModel");
    engine::Sprite* model = engine::Sprite::create("content/test/tools/tool_cream.png");
    addToContentLayer(model);
    setModel(model);
}

void TableLayer::initSaveBoneNames(std::vector<std::string>& names) {
    note("initSaveBoneNames");
    names.push_back("face");
    setMakeUpSizeAndScale(engine::Size(512, 512), 1.0f);
}

void TableLayer::pageChange(int page) {
    note("page:" + std::to_string(page));
    MakeUpLayer::pageChange(page);
}

// Answers from the layer's own flag. The fixture's flag of the same name serves only
// journalCallbacks and has no effect here.
bool TableLayer::touchTool(Tool* tool) {
    note(tool->getToolTag() + ":touchTool");
    return touchToolAnswer;
}

void TableLayer::toolClick(Tool* tool) {
    note(tool->getToolTag() + ":click");
    MakeUpLayer::toolClick(tool);
}

// Twelve columns, in the order toolLine fills them; change both together.
const char* const ToolTableStage::kHeader =
    "tag,defaultImg,selectImg,useImg,page,defaultEffect,beforeEffect,usingEffect,afterEffect,"
    "clickEffect,logic,targetPath";

void ToolTableStage::SetUp() {
    ToolStage::SetUp();
    if (IsSkipped()) return;
    layer = TableLayer::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->initWithCSBFile("studio/empty.csb"));
    runWith(layer);
    manager->registerManager(layer->getContentLayer(), kManagerZ);
    takeJournal();
}

// Returns null, with bar null too, when the table gives no bar. The bottom-centre anchor at half
// the visible width centres it along the lower edge.
ToolPageControl* ToolTableStage::loadBar(const std::string& table) {
    bar = layer->loadTools(table, 200, 20);
    if (!bar) return nullptr;
    bar->setAnchorPoint(Vec2(0.5f, 0.0f));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    bar->setPosition(visible.width / 2, 0);
    layer->addToUILayer(bar, 10);
    layer->setToolBar(bar);
    step();
    return bar;
}

// Half the size is measured from the tool's lower left corner, so the result doesn't depend on its
// anchor.
Vec2 ToolTableStage::centreOf(const Tool* tool) {
    const engine::Size size = tool->getContentSize();
    return tool->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

std::string ToolTableStage::writeTable(const std::vector<std::string>& lines,
                                       const std::string& lineEnd) {
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    // The counter gives each table its own name, table1.csv and then table2.csv, so a later one
    // never overwrites an earlier one.
    return tables.write("table" + std::to_string(++_tablesWritten) + ".csv", text);
}

// Uses the plain OperateLogic, so these tools write no touchDown or touchMove lines. The tag also
// picks the pictures: "cream" gives tool_cream.png.
std::string ToolTableStage::toolLine(const std::string& tag, const std::string& page) {
    const std::string stem = "content/test/tools/tool_" + tag;
    return tag + "," + stem + ".png," + stem + "_s.png," + stem + "_u.png," + page +
           ",TestDefault,TestBefore,TestUsing,TestAfter,TestClick,OperateLogic," + tag;
}

}  // namespace framework_test
