// A tool table read into a paged tool bar: what each row becomes, and the rows and files the
// reader must survive.
#include <algorithm>
#include <climits>
#include <string>
#include <typeinfo>
#include <vector>

#include "ToolTableStage.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/ToolTable.h"
#include "engine/math/PointText.h"
#include "engine/platform/FileUtils.h"

using engine::Vec2;
using Lines = std::vector<std::string>;

namespace framework_test {
namespace {

// Both helpers walk bar without checking it, so they may be called only after loadBar has been
// asserted non-null. They turn the tools into plain text, which can be compared as a whole and
// outlives the tools it was taken from.
class ToolTableTest : public ToolTableStage {
protected:
    // Tags by page, in row order.
    std::vector<Lines> tagsByPage() const {
        std::vector<Lines> pages;
        // Pages and tools are numbered from 1, hence the inclusive bounds. A bar without pages
        // gives an empty list, not a list holding one empty page.
        for (int page = 1; page <= bar->getPageCount(); ++page) {
            Lines tags;
            for (int index = 1; index <= bar->getToolCount(page); ++index) {
                tags.push_back(bar->getTool(page, index)->getToolTag());
            }
            pages.push_back(tags);
        }
        return pages;
    }

    // Everything a row gave its tool, one line per tool in bar order.
    Lines describeTools() const {
        Lines lines;
        // std::to_string writes six decimals, so (0.5, 0.3) reads "{0.500000,0.300000}". Two
        // points that differ by less than that look the same here.
        auto point = [](const Vec2& p) {
            return "{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}";
        };
        for (int page = 1; page <= bar->getPageCount(); ++page) {
            for (int index = 1; index <= bar->getToolCount(page); ++index) {
                const Tool* tool = bar->getTool(page, index);
                std::string line =
                    std::to_string(page) + "." + std::to_string(index) + " " + tool->getToolTag();
                // The cast relies on the ToolPhase values running from 0 to kToolPhaseCount - 1
                // without a gap.
                for (int phase = 0; phase < kToolPhaseCount; ++phase) {
                    line += " " + manager->getEffectName(tool, static_cast<ToolPhase>(phase));
                }
                const ToolBean* bean = tool->getToolBean();
                // Names are compared rather than indices into the manager's lists, so two loads
                // match when they resolve to the same names, whatever place a name has in its
                // list.
                line += " " + manager->getLogicName(tool) + " " + bean->boneName + " " +
                        bean->brushPath + " " + bean->targetPath + " " + bean->particle + " " +
                        bean->soundLoop + " " + bean->soundClick + " " +
                        point(tool->getDragPoint()) + point(tool->getResponsePoint()) +
                        point(tool->getActionPoint());
                lines.push_back(line);
            }
        }
        return lines;
    }
};

// The seven tools fall 3 + 3 + 1 over three pages. ASSERT_NE ends the test at once if no bar came
// back, because every later line goes through bar.
TEST_F(ToolTableTest, EveryGoodRowBecomesAToolOnItsPageInRowOrder) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    EXPECT_EQ(tagsByPage(),
              (std::vector<Lines>{
                  {"brush", "lipstick", "cream"}, {"shadow", "sponge", "tag"}, {"liner"}}))
        << "page 0 and a page that is no number go onto page 1; an empty tag reads \"tag\"";
    EXPECT_EQ(bar->getCurrentPage(), 1);
    EXPECT_EQ(layer->getToolPage(), 1);
    EXPECT_EQ(manager->getTools().size(), 7u);
    // A page past the last one, an index past the last tool and the number 0 for either give null.
    // Page 1 holds three tools, so index 4 is the first one out of range; nothing is clamped or
    // wrapped.
    EXPECT_EQ(bar->getTool(4, 1), nullptr);
    EXPECT_EQ(bar->getTool(1, 4), nullptr);
    EXPECT_EQ(bar->getTool(0, 1), nullptr);
    EXPECT_EQ(bar->getTool(1, 0), nullptr);
}

TEST_F(ToolTableTest, RowsWithoutALoadableNormalPictureAreSkippedWithALogLine) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    EXPECT_TRUE(logged("tool table row 5 has no defaultImg; skipped"));
    EXPECT_TRUE(
        logged("tool table row 6: defaultImg 'content/test/tools/tool_missing.png' did "
               "not load; skipped"));
    // The log lines alone would not prove that the rows were dropped, so the registered tools are
    // searched for the two tags as well.
    for (const auto& tool : manager->getTools()) {
        EXPECT_NE(tool->getToolTag(), "empty");
        EXPECT_NE(tool->getToolTag(), "missing");
    }
}

// The entries come in pairs, tool by tool. A reader that built all the tools first and announced
// them afterwards would leave the same fourteen entries in another order and fail here.
TEST_F(ToolTableTest, EachToolIsRegisteredRunsItsDefaultEffectAndIsAnnouncedInRowOrder) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    EXPECT_EQ(
        takeJournal(),
        (Lines{"brush:default(false)", "added:brush", "lipstick:default(false)", "added:lipstick",
               "cream:default(false)", "added:cream", "shadow:default(false)", "added:shadow",
               "sponge:default(false)", "added:sponge", "tag:default(false)", "added:tag",
               "liner:default(false)", "added:liner"}));
}

TEST_F(ToolTableTest, ARowGivesItsToolPointsNamesAndABeanWithTheModel) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    Tool* brush = bar->getTool(1, 1);
    EXPECT_EQ(brush->getDragPoint(), Vec2(0.5f, 0.3f));
    EXPECT_EQ(brush->getUseImg()->getAnchorPoint(), Vec2(0.5f, 0.3f)) << "the drag point";
    EXPECT_EQ(brush->getResponsePoint(), Vec2(0.5f, 0.85f));
    EXPECT_EQ(brush->getActionPoint(), Vec2(0.5f, 1.0f));
    const ToolBean* bean = brush->getToolBean();
    ASSERT_NE(bean, nullptr);
    // The first comparison would also hold if both pointers were null; the next line rules that
    // out.
    EXPECT_EQ(bean->model.get(), layer->getModel());
    EXPECT_NE(bean->model.get(), nullptr);
    EXPECT_EQ(bean->boneName, "face");
    EXPECT_EQ(bean->targetPath, "brush");
    EXPECT_EQ(bean->brushPath, "content/test/tools/tool_brush_u.png");
    EXPECT_EQ(bean->particle, "content/test/tools/sparkle.plist");
    EXPECT_EQ(bean->soundLoop, "sound/test/tools/stroke_loop.mp3");
    EXPECT_EQ(bean->soundClick, "sound/ui/button_common2.mp3");
    ASSERT_NE(brush->getLogic(), nullptr);
    EXPECT_NE(brush->getLogic()->getParticle(), nullptr) << "the plain logic made its particle";

    // Tool 3 of page 1 is "cream". Its badly written drag point costs it only that point: the row
    // still becomes a tool, with the default point in place of the one it could not read.
    EXPECT_EQ(bar->getTool(1, 3)->getDragPoint(), Vec2()) << "\"0.5,0.3\" is no point";
}

// An effect index is a position in the list of its own phase, and the lists grow in the order in
// which names first appear. A name with no class behind it, such as NoSuchEffect, is listed like
// the others.
TEST_F(ToolTableTest, EachNameIsListedOncePerPhaseAndToolsKeepTheirPlaceInTheList) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    // Seven tools ran the same default effect, yet the name stands here once.
    EXPECT_EQ(manager->getEffectNames(ToolPhase::Default), Lines{"TestDefault"});
    EXPECT_EQ(manager->getEffectNames(ToolPhase::Using), (Lines{"TestUsing", "NoSuchEffect"}));
    EXPECT_EQ(manager->getEffectNames(ToolPhase::Click), (Lines{"TestClick", "none"}));
    EXPECT_EQ(manager->getLogicNames(), (Lines{"OperateLogic", "NoSuchLogic"}));
    Tool* shadow = bar->getTool(2, 1);
    // The Using list is {"TestUsing", "NoSuchEffect"}, so shadow's unknown effect has index 1,
    // while sponge, read after it, still finds TestUsing at 0.
    EXPECT_EQ(shadow->getEffectIndex(ToolPhase::Using), 1);
    EXPECT_EQ(bar->getTool(2, 2)->getEffectIndex(ToolPhase::Using), 0);
}

TEST_F(ToolTableTest, AnUnknownLogicGivesThePlainLogic) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    // The third tool of page 2 is the one whose tag reads "tag".
    Tool* mascara = bar->getTool(2, 3);
    ASSERT_NE(mascara->getLogic(), nullptr);
    // typeid on the object gives its dynamic type, so a class derived from OperateLogic would not
    // pass. The null check has to come first, since typeid of a dereferenced null pointer throws.
    EXPECT_EQ(typeid(*mascara->getLogic()), typeid(OperateLogic));
    EXPECT_TRUE(logged("no logic class named 'NoSuchLogic'"));
}

// A page number that leaps ahead opens just the next page: the row written for page 3 lands on
// page 2, and there is no third page.
TEST_F(ToolTableTest, PagesOneOneThreeOpenOnlyPageTwo) {
    ASSERT_NE(loadBar(kGapToolTable), nullptr);
    EXPECT_EQ(tagsByPage(), (std::vector<Lines>{{"brush", "lipstick"}, {"glitter"}}));
    EXPECT_EQ(bar->getTool(2, 1)->getToolTag(), "glitter");
    EXPECT_EQ(bar->getTool(3, 1), nullptr);
}

TEST_F(ToolTableTest, ARowWithoutSelectedAndInUsePicturesShowsOnlyItsNormalPicture) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    Tool* lipstick = bar->getTool(1, 2);
    EXPECT_NE(lipstick->getDefaultImg()->getTexture(), nullptr);
    EXPECT_TRUE(lipstick->getDefaultImg()->isVisible());
    // A missing picture leaves a sprite object with no texture, so the getters can still be called
    // on it; it is hidden as well.
    EXPECT_EQ(lipstick->getSelectImg()->getTexture(), nullptr);
    EXPECT_EQ(lipstick->getUseImg()->getTexture(), nullptr);
    EXPECT_FALSE(lipstick->getSelectImg()->isVisible());
    EXPECT_FALSE(lipstick->getUseImg()->isVisible());
    // Loading has already filled the journal, and taking it empties it, so the list below starts
    // at the press.
    takeJournal();
    const Vec2 at = centreOf(lipstick);
    down(at);
    // The pause turns the press into a stroke: before, using and begin have run by the time the
    // finger moves. Pressing and lifting without a pause counts as a tap.
    wait(0.35f);
    move(at + Vec2(0, 40));
    up(at + Vec2(0, 40));
    EXPECT_EQ(takeJournal(),
              (Lines{"lipstick:touchTool", "lipstick:before(false)", "lipstick:using(false)",
                     "lipstick:begin", "lipstick:move", "lipstick:after(false)", "lipstick:end"}));
}

TEST_F(ToolTableTest, AnUnregisteredEffectLeavesItsPhaseEmptyAndTheToolWorking) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    // Shadow is on page 2, so that page is opened before its centre is read and touched.
    bar->setPage(2);
    Tool* shadow = bar->getTool(2, 1);
    takeJournal();
    const Vec2 at = centreOf(shadow);
    down(at);
    // The first press is held for 0.35 s and becomes a stroke; the second is lifted at once and
    // becomes a tap.
    wait(0.35f);
    up(at);
    down(at);
    up(at);
    // No "shadow:using(false)" stands between before and begin: the phase without an effect is
    // passed over and the logic's own hooks still run. The tap that follows is answered in full,
    // up to showing the grid.
    EXPECT_EQ(takeJournal(), (Lines{"shadow:touchTool", "shadow:before(false)", "shadow:begin",
                                    "shadow:after(false)", "shadow:end", "shadow:touchTool",
                                    "shadow:before(false)", "shadow:touchTool", "shadow:click",
                                    "grid:shadow", "showGrid"}));
    EXPECT_TRUE(logged("no effect class named 'NoSuchEffect'"));
}

TEST_F(ToolTableTest, AnotherColumnOrderAndExtraColumnsReadTheSameTools) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    // The description is text, so it stays valid after the first bar and its tools are put away
    // below.
    const Lines plain = describeTools();
    // The first table's tools are cleared and its bar taken off before the second load, so that
    // the second description holds the reordered table's tools alone.
    manager->clear(true);
    bar->removeFromParent();
    ASSERT_NE(loadBar(kReorderedToolTable), nullptr);
    EXPECT_EQ(describeTools(), plain);
    // Two empty lists would be equal too. The count shows that the rows were really read both
    // times.
    EXPECT_EQ(plain.size(), 7u);
}

TEST_F(ToolTableTest, AFileWithLineFeedOnlyLineEndsYieldsNoTools) {
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(kToolTable);
    // If the table held no "\r\n" to begin with, taking out the carriage returns would change
    // nothing and the test would prove nothing.
    ASSERT_NE(text.find("\r\n"), std::string::npos);
    std::string lineFeeds;
    for (char c : text) {
        // Only '\r' is dropped, so "a,b\r\n" becomes "a,b\n" and the cells keep their text.
        if (c != '\r') lineFeeds += c;
    }
    const std::string path = tables.write("lf_only.csv", lineFeeds);
    // Such a table still gives a bar, but one with no pages. The layer's page is then 0, where a
    // filled bar starts at 1.
    ASSERT_NE(loadBar(path), nullptr);
    EXPECT_EQ(bar->getPageCount(), 0);
    EXPECT_TRUE(manager->getTools().empty());
    EXPECT_EQ(layer->getToolPage(), 0);
}

TEST_F(ToolTableTest, AnUnreadableTableGivesAnEmptyBarOnWhichPageCallsDoNothing) {
    // A file that cannot be read still yields a bar, so callers must look at the page count and
    // not at the pointer to learn whether there are tools.
    ASSERT_NE(loadBar("content/test/tools/NoSuchTable.csv"), nullptr);
    EXPECT_TRUE(logged("tool table 'content/test/tools/NoSuchTable.csv' could not be read"));
    EXPECT_EQ(bar->getPageCount(), 0);
    EXPECT_EQ(bar->getCurrentPage(), 0);
    bool called = false;
    bar->setPage(2);
    // Both ways of scrolling are tried, at once (0 s) and animated (0.5 s).
    bar->scrollToPage(1, 0.0f, [&called](int) { called = true; });
    bar->scrollToPage(1, 0.5f, [&called](int) { called = true; });
    bar->setIndicate("content/test/tools/dot.png", "content/test/tools/dot_on.png");
    // 0.6 s outlasts the 0.5 s scroll, so a callback that was merely late would have run by now.
    wait(0.6f);
    EXPECT_FALSE(called);
    EXPECT_EQ(bar->getCurrentPage(), 0);
    EXPECT_TRUE(bar->getDots().empty());
    EXPECT_EQ(bar->getTool(1, 1), nullptr);
    // A drag of 120 to the left, the movement of a page swipe, must leave no trace in the journal
    // either.
    down(Vec2(320, 100));
    move(Vec2(200, 100));
    up(Vec2(200, 100));
    wait(0.3f);
    EXPECT_TRUE(takeJournal().empty());
}

// The current tool is the one whose items are open. The second tap on the same tool sets it back
// to null, so a caller must expect null after a tap.
TEST_F(ToolTableTest, ATapOpensTheToolsItemsAndASecondTapClosesThem) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    Tool* brush = bar->getTool(1, 1);
    takeJournal();
    down(centreOf(brush));
    up(centreOf(brush));
    EXPECT_EQ(layer->getCurrentTool(), brush);
    down(centreOf(brush));
    up(centreOf(brush));
    EXPECT_EQ(layer->getCurrentTool(), nullptr);
    Lines hooks;
    for (const std::string& line : takeJournal()) {
        // "Grid" finds showGrid and hideGrid. The entry "grid:brush" has a small g and needs the
        // second test, where rfind at position 0 means "starts with". Entries such as touchTool
        // and click are left out.
        if (line.find("Grid") != std::string::npos || line.rfind("grid:", 0) == 0) {
            hooks.push_back(line);
        }
    }
    EXPECT_EQ(hooks, (Lines{"grid:brush", "showGrid", "hideGrid"}));
}

TEST_F(ToolTableTest, ATapOnAToolWithoutATypeHidesTheItems) {
    std::string untypedLine = toolLine("brush", "1");
    // This cuts everything after the last comma but keeps the comma, so "x,y,brush" becomes "x,y,"
    // and the row has as many columns as before, the last one empty.
    untypedLine.erase(untypedLine.rfind(',') + 1);  // no targetPath
    // The rows must end in "\r\n"; with line feeds alone the reader would find no tools.
    const std::string path = writeTable({kHeader, untypedLine, toolLine("cream", "1")}, "\r\n");
    ASSERT_NE(loadBar(path), nullptr);
    Tool* untyped = bar->getTool(1, 1);
    // This makes sure that the edited row really reached the bean without a type before the tap is
    // judged.
    ASSERT_TRUE(untyped->getToolBean()->targetPath.empty());
    takeJournal();
    down(centreOf(untyped));
    up(centreOf(untyped));
    const Lines journal = takeJournal();
    // The click effect is the last entry, so hideGrid, looked for next, must have come before it.
    EXPECT_EQ(journal.back(), "brush:click(false)");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "hideGrid"), journal.end());
    EXPECT_EQ(layer->getCurrentTool(), nullptr);
}

TEST_F(ToolTableTest, TheLayoutStepsRunInOrderOnlyWhenTheLayoutLoads) {
    TableLayer* loaded = TableLayer::create();
    ASSERT_TRUE(loaded->initWithCSBFile("studio/empty.csb"));
    // The list is compared whole, so a step that is missing, added or moved fails. Taking the
    // journal also empties it, which lets the check after the broken layout stand for that layout
    // alone.
    EXPECT_EQ(takeJournal(),
              (Lines{"initModel", "replaceModel", "initSaveBoneNames", "initGridAndAdapter"}));
    EXPECT_EQ(loaded->getSaveBoneNames(), Lines{"face"});
    EXPECT_EQ(loaded->getMakeUpSize().width, 512);
    TableLayer* broken = TableLayer::create();
    // A layout that does not load returns false before the first step, so none of the four runs on
    // a half-made layer.
    EXPECT_FALSE(broken->initWithCSBFile("studio/no_such_layout.csb"));
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_EQ(MakeUpLayer::getIconPath("blusher"), "content/makeup/blusher/icon");
}

TEST_F(ToolTableTest, TheLayersTouchCheckCanRefuseATool) {
    ASSERT_NE(loadBar(kToolTable), nullptr);
    // The answer has to be in place before the press, because the layer is asked when the finger
    // goes down.
    layer->touchToolAnswer = false;
    Tool* brush = bar->getTool(1, 1);
    takeJournal();
    down(centreOf(brush));
    // Refusal comes on the press itself, without a wait or a lift: notUse and the after effect
    // run, but neither before nor begin does.
    EXPECT_EQ(takeJournal(), (Lines{"brush:touchTool", "brush:notUse", "brush:after(false)"}));
}

TEST(ToolTableTextTest, PointsAndPagesReadAsTheTableWritesThem) {
    EXPECT_EQ(engine::pointFromString("{0.5,0.2}"), Vec2(0.5f, 0.2f));
    // Spaces around the braces and around the numbers are allowed.
    EXPECT_EQ(engine::pointFromString(" { -1 , 2.5 } "), Vec2(-1.0f, 2.5f));
    // Each text breaks one rule: no braces, one number, no closing brace, letters, text after the
    // brace, an empty part. All give the default point, so the result alone does not tell a bad
    // text from a written default point.
    for (const char* bad : {"", "0.5,0.2", "{0.5}", "{0.5,0.2", "{a,b}", "{1,2}x", "{1,,2}"}) {
        EXPECT_EQ(engine::pointFromString(bad), Vec2()) << bad;
    }
    EXPECT_EQ(tool_table::readWholeNumber("3"), 3);
    EXPECT_EQ(tool_table::readWholeNumber(" 12 "), 12);
    EXPECT_EQ(tool_table::readWholeNumber("-2"), -2);
    // Text that is no number reads as 0, and the bar puts page 0 onto page 1, which is how a row
    // with an unreadable page keeps its tool.
    EXPECT_EQ(tool_table::readWholeNumber("none"), 0);
    EXPECT_EQ(tool_table::readWholeNumber(""), 0);
    // The value is far above INT_MAX (2147483647) and stops there instead of wrapping round to
    // some other page number.
    EXPECT_EQ(tool_table::readWholeNumber("99999999999"), INT_MAX);
}

}  // namespace
}  // namespace framework_test
