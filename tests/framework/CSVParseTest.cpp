/*
 * Checks how CSVParse splits text into rows and cells, and how it answers for cells that do not
 * exist. A table of small texts covers line ends, quotes, headers and gaps, each naming one cell
 * to look up. Two plain tests cover access by index and loading a file through FileUtils.
 */
#include "depends/component/CSVParse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/ScopedTempDir.h"

namespace {

// One text with the cell to look up in it. Row 0 is the header, so the first data line is row 1.
struct CellCase {
    const char* what;
    std::string text;
    int rows;  // lines read, header included
    int row;
    std::string column;
    std::string expected;
};

// Prints the description instead of the whole struct when a case fails.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.what;
}

class CSVParseCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(CSVParseCells, ReadsTheCell) {
    const CellCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const CSVParse table = CSVParse::fromText(c.text);
    EXPECT_EQ(table.getRows(), c.rows);
    EXPECT_EQ(table.getDatas(c.row, c.column), c.expected);
}

// A carriage return ends a line, and one line feed right after it is dropped. Any other line feed
// is cell text: "a\r\n\nb\r" gives the header "a" and then the cell "\nb". A quote has its special
// meaning just at the start of a cell, and one left open closes at the end of its line, so the
// next line is read normally. A missing row or column gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    CSVParse, CSVParseCells,
    ::testing::Values(
        CellCase{"carriage returns", "tag,page\rA,1\rB,2\r", 3, 2, "page", "2"},
        CellCase{"carriage return and line feed", "tag,page\r\nA,1\r\nB,2\r\n", 3, 2, "tag", "B"},
        CellCase{"no line end after the last line", "tag,page\r\nA,1\r\nB,2", 3, 2, "page", "2"},
        CellCase{"mixed line ends", "tag\r\nA\rB\r\n", 3, 2, "tag", "B"},
        CellCase{"line feeds alone are one line", "tag,page\nA,1\nB,2\n", 1, 1, "tag", ""},
        CellCase{"a line feed inside a line stays in the cell", "a,b\rx\ny,z\r", 2, 1, "a", "x\ny"},
        CellCase{"only one line feed is dropped", "a\r\n\nb\r", 2, 1, "a", "\nb"},
        CellCase{"empty lines are skipped", "\r\ntag\r\r\n\r\nA\r\r", 2, 1, "tag", "A"},
        CellCase{"a quoted cell keeps its commas", "name,value\r\"a,b\",c\r", 2, 1, "name", "a,b"},
        CellCase{"the cell after a quoted one", "name,value\r\"a,b\",c\r", 2, 1, "value", "c"},
        CellCase{"a quoted last cell", "a,b\r1,\"{0.5,0.2}\"\r", 2, 1, "b", "{0.5,0.2}"},
        CellCase{"an empty cell after a quoted one", "a,b,c\r\"1\",,3\r", 2, 1, "c", "3"},
        CellCase{"a quote left open ends at its line", "name,value\r\"a,b\rnext,x\r", 3, 1, "name",
                 "a,b"},
        CellCase{"the line after an open quote", "name,value\r\"a,b\rnext,x\r", 3, 2, "value", "x"},
        CellCase{"a quote inside a cell is kept", "a,b\rsay \"hi\",2\r", 2, 1, "a", "say \"hi\""},
        CellCase{"columns in any order", "page,extra,tag\r3,z,T\r", 2, 1, "tag", "T"},
        CellCase{"the first header cell of a name wins", "tag,tag\rfirst,second\r", 2, 1, "tag",
                 "first"},
        CellCase{"a short row", "a,b,c\r1,2\r", 2, 1, "c", ""},
        CellCase{"a trailing comma ends with an empty cell", "a,b\r1,\r", 2, 1, "b", ""},
        CellCase{"a missing column", "a,b\r1,2\r", 2, 1, "z", ""},
        CellCase{"a row past the end", "a,b\r1,2\r", 2, 2, "a", ""},
        CellCase{"the header is row 0", "r,g,b\r1,2,3\r", 2, 0, "g", "g"},
        CellCase{"a byte order mark before the header", "\xEF\xBB\xBFr,g\r1,2\r", 2, 1, "r", "1"},
        CellCase{"empty text", "", 0, 0, "a", ""}));

TEST(CSVParse, RowsKeepTheirCellsAsRead) {
    const CSVParse table = CSVParse::fromText("a,b,c\r1,\"2,3\"\r,\r");
    // The column count follows the header. Rows are not padded to it: the last line is a single
    // comma and stays at two empty cells.
    EXPECT_EQ(table.getCols(), 3);
    EXPECT_EQ(table.getRow(1), (std::vector<std::string>{"1", "2,3"}));
    EXPECT_EQ(table.getRow(2), (std::vector<std::string>{"", ""}));
    // Rows 0 to 2 exist, so 3 is the first index past the end.
    EXPECT_TRUE(table.getRow(3).empty());
    EXPECT_EQ(table.findColumn("c"), 2);
    EXPECT_EQ(table.findColumn("d"), -1);
    EXPECT_EQ(table.getData(1, 1), "2,3");
    // findColumn returns -1 for an unknown name, and getData must accept that value and give an
    // empty cell.
    EXPECT_EQ(table.getData(1, -1), "");
}

TEST(CSVParse, CreateReadsThroughTheSearchPathsAndRefusesMissingFiles) {
    testsupport::ScopedTempDir assets;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The file helper is shared, so its root is saved here and put back at the end.
    const std::string savedRoot = files.getResourceRoot();
    files.setResourceRoot(assets.path());
    assets.write("content/DIY/color/colorConfig.csv", "r,g,b\r\n255,0,-1\r\n");
    std::vector<std::string> logged;
    // The sink captures a local by reference and must be removed before the test returns.
    engine::setLogSink([&](const std::string& line) { logged.push_back(line); });

    const auto table = CSVParse::create("content/DIY/color/colorConfig.csv");
    const auto missing = CSVParse::create("content/none.csv");

    // Both shared settings are restored before the first ASSERT, which would leave the function
    // early on failure.
    engine::setLogSink(nullptr);
    files.setResourceRoot(savedRoot);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRows(), 2);
    EXPECT_EQ(table->getDatas(1, "b"), "-1");
    EXPECT_EQ(missing, nullptr);
    // One line in total: the missing file is logged with its path, and the successful load logs
    // nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("content/none.csv"), std::string::npos);
}

}  // namespace
