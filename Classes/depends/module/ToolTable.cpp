/*
 * Turns one row of a parsed table into a ToolRow by looking up each cell by its column name and
 * converting the page and the three points from text. Nothing is kept between calls.
 */
#include "depends/module/ToolTable.h"

#include <climits>
#include <cstdlib>

#include "engine/math/PointText.h"

namespace tool_table {

namespace {

engine::Vec2 readPoint(const std::string& text) {
    return engine::pointFromString(text);
}

}  // namespace

// Text after the digits is ignored: "12abc" gives 12, "abc" gives 0. Numbers beyond the range of
// int are held at its nearest end instead of wrapping round.
int readWholeNumber(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    // strtol leaves `end` at the start when it found no digits.
    if (end == start) return 0;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

ToolRow readRow(const CSVParse& table, int row) {
    auto cell = [&table, row](const char* column) -> const std::string& {
        return table.getDatas(row, column);
    };
    ToolRow tool;
    tool.row = row;
    tool.tag = cell("tag").empty() ? kDefaultTag : cell("tag");
    tool.defaultImg = cell("defaultImg");
    tool.selectImg = cell("selectImg");
    tool.useImg = cell("useImg");
    tool.page = readWholeNumber(cell("page"));
    // Stored by phase value, not by column position, so the effects stay matched to their phases
    // if the enum is reordered.
    tool.effects[static_cast<size_t>(ToolPhase::Default)] = cell("defaultEffect");
    tool.effects[static_cast<size_t>(ToolPhase::Before)] = cell("beforeEffect");
    tool.effects[static_cast<size_t>(ToolPhase::Using)] = cell("usingEffect");
    tool.effects[static_cast<size_t>(ToolPhase::After)] = cell("afterEffect");
    tool.effects[static_cast<size_t>(ToolPhase::Click)] = cell("clickEffect");
    tool.logic = cell("logic");
    tool.particle = cell("particle");
    tool.boneName = cell("boneName");
    tool.soundLoop = cell("soundLoop");
    tool.soundClick = cell("soundClick");
    tool.dragPoint = readPoint(cell("dragPoint"));
    tool.responsePoint = readPoint(cell("responsePoint"));
    tool.actionPoint = readPoint(cell("actionPoint"));
    tool.targetPath = cell("targetPath");
    tool.brushPath = cell("brushPath");
    return tool;
}

}  // namespace tool_table
