#pragma once

#include <array>
#include <string>

#include "depends/component/CSVParse.h"
#include "depends/module/Tool.h"
#include "engine/math/Vec2.h"

// One row of a tool table: what a tool is made of. Columns are found by name, so they may
// stand in any order; other columns are ignored and missing ones read as empty cells.
struct ToolRow {
    int row = 0;  // in the file, the header being 0
    std::string tag;
    std::string defaultImg, selectImg, useImg;
    int page = 0;
    std::array<std::string, kToolPhaseCount> effects;  // by ToolPhase
    std::string logic;
    std::string particle, boneName, soundLoop, soundClick;
    engine::Vec2 dragPoint, responsePoint, actionPoint;
    std::string targetPath, brushPath;
};

namespace tool_table {

constexpr const char* kDefaultTag = "tag";

// The cells of data row `row` (from 1). An empty tag reads as "tag"; points that do not parse
// and pages that are no number read as 0.
ToolRow readRow(const CSVParse& table, int row);
// A whole number at the start of the text (after spaces, with an optional sign), else 0.
int readWholeNumber(const std::string& text);

}  // namespace tool_table
