// The tool runtime's test tools: pictures for a handful of makeup tools, page dots, a sparkle
// particle, a stroke sound and small tool tables (several pages, rows for the edge cases the
// tool-table reader must survive) under "content/test/tools/".
#include <string>
#include <vector>

#include "csv_writer.h"
#include "picture_label.h"
#include "pictures.h"
#include "plist_writer.h"
#include "scene_assets.h"

namespace contentgen {

namespace {

const std::string kFolder = "content/test/tools/";

struct TestTool {
    std::string name;
    Rgba color;
};

const std::vector<TestTool> kTools = {
    {"brush", palette::kRose},   {"lipstick", palette::kPink}, {"shadow", palette::kLilac},
    {"sponge", palette::kPeach}, {"mascara", palette::kNavy},  {"cream", palette::kMint},
    {"liner", palette::kSky},    {"glitter", palette::kGold},  {"remover", palette::kLemon},
};

// The dragged picture: a handle with the tool's colour as a tip at its top, where the
// tables put the response point.
Canvas usePicture(const TestTool& tool) {
    const int w = 60;
    const int h = 150;
    Canvas c(w, h);
    c.fillRoundedRect({18, 40, 24, 108}, 10, lighter(palette::kInk, 0.45f));
    c.fillEllipse(w / 2.0f, 26, 22, 24, tool.color);
    c.strokeEllipse(w / 2.0f, 26, 22, 24, 3, darker(tool.color, 0.35f));
    drawLabel(c, tool.name, w / 2.0f, 26, 12, 40, palette::kInk);
    return c;
}

void addToolPictures(AssetSink& out) {
    for (const TestTool& tool : kTools) {
        const std::string stem = kFolder + "tool_" + tool.name;
        out.pack.writePicture(stem + ".png", partPicture(90, 110, tool.color, tool.name, false));
        out.pack.writePicture(stem + "_s.png",
                              glowPicture(90, 110, darker(tool.color, 0.2f), "selected"));
        out.pack.writePicture(stem + "_u.png", usePicture(tool));
    }
    out.pack.writePicture(kFolder + "dot.png", particlePicture(14, palette::kWhite, "dot"));
    out.pack.writePicture(kFolder + "dot_on.png", particlePicture(14, palette::kRose, "dot"));
}

void addSparkle(AssetSink& out) {
    ParticleConfig sparkle;
    sparkle.maxParticles = 30;
    sparkle.speed = 40;
    sparkle.lifespan = 0.6f;
    sparkle.startSize = 18;
    sparkle.finishSize = 4;
    sparkle.gravityY = 0;
    sparkle.positionVarianceX = 8;
    sparkle.positionVarianceY = 8;
    sparkle.startColor = {1, 0.85f, 0.95f, 1};
    writeParticle(out.pack, kFolder + "sparkle.plist", sparkle, "sparkle.png",
                  particlePicture(32, palette::kWhite, "star"));
}

// A full row of the test tables, by column name.
CsvRecord toolRecord(const std::string& tool, const std::string& page) {
    const std::string stem = kFolder + "tool_" + tool;
    return {{"tag", tool},
            {"defaultImg", stem + ".png"},
            {"selectImg", stem + "_s.png"},
            {"useImg", stem + "_u.png"},
            {"page", page},
            {"defaultEffect", "TestDefault"},
            {"beforeEffect", "TestBefore"},
            {"usingEffect", "TestUsing"},
            {"afterEffect", "TestAfter"},
            {"clickEffect", "TestClick"},
            {"logic", "OperateLogic"},
            {"particle", kFolder + "sparkle.plist"},
            {"boneName", "face"},
            {"soundLoop", "sound/test/tools/stroke_loop.mp3"},
            {"soundClick", "sound/ui/button_common2.mp3"},
            {"dragPoint", "{0.5,0.3}"},
            {"responsePoint", "{0.5,0.85}"},
            {"actionPoint", "{0.5,1}"},
            {"targetPath", tool},
            {"brushPath", kFolder + "tool_" + tool + "_u.png"}};
}

const std::vector<std::string> kColumns = {
    "tag",           "defaultImg",    "selectImg",   "useImg",      "page",
    "defaultEffect", "beforeEffect",  "usingEffect", "afterEffect", "clickEffect",
    "logic",         "particle",      "boneName",    "soundLoop",   "soundClick",
    "dragPoint",     "responsePoint", "actionPoint", "targetPath",  "brushPath"};

// Three pages (3, 3 and 1 tools) and the rows that must not break the bar: a first row with
// page 0, a row without selected and in-use pictures, an unregistered effect, a page that is
// no number, a point that is no point, an empty and a missing normal picture.
std::vector<CsvRecord> barRecords() {
    std::vector<CsvRecord> rows;
    rows.push_back(toolRecord("brush", "0"));
    CsvRecord lipstick = toolRecord("lipstick", "1");
    lipstick["selectImg"] = "";
    lipstick["useImg"] = "";
    rows.push_back(lipstick);
    CsvRecord cream = toolRecord("cream", "none");
    cream["dragPoint"] = "0.5,0.3";
    rows.push_back(cream);
    CsvRecord shadow = toolRecord("shadow", "2");
    shadow["usingEffect"] = "NoSuchEffect";
    shadow["clickEffect"] = "none";
    rows.push_back(shadow);
    CsvRecord empty = toolRecord("empty", "2");
    empty["defaultImg"] = "";
    rows.push_back(empty);
    CsvRecord missing = toolRecord("missing", "2");
    missing["defaultImg"] = kFolder + "tool_missing.png";
    rows.push_back(missing);
    rows.push_back(toolRecord("sponge", "2"));
    CsvRecord mascara = toolRecord("mascara", "2");
    mascara["logic"] = "NoSuchLogic";
    mascara["tag"] = "";
    rows.push_back(mascara);
    rows.push_back(toolRecord("liner", "3"));
    return rows;
}

void addToolTables(AssetSink& out) {
    const std::vector<CsvRecord> bar = barRecords();
    writeCsv(out.pack, kFolder + "ToolTable.csv", csvRows(kColumns, bar));

    // The same tools under another column order, with columns the reader ignores.
    std::vector<std::string> shuffled(kColumns.rbegin(), kColumns.rend());
    shuffled.insert(shuffled.begin() + 3, "note");
    shuffled.push_back("price");
    std::vector<CsvRecord> noted = bar;
    for (CsvRecord& record : noted) {
        record["note"] = "a note, with a comma";
        record["price"] = "3";
    }
    writeCsv(out.pack, kFolder + "ToolTableReordered.csv", csvRows(shuffled, noted));

    // Pages 1, 1, 3: the third tool opens page 2.
    writeCsv(out.pack, kFolder + "ToolTableGap.csv",
             csvRows(kColumns, {toolRecord("brush", "1"), toolRecord("lipstick", "1"),
                                toolRecord("glitter", "3")}));
}

}  // namespace

void addToolTableTestAssets(AssetSink& out) {
    addToolPictures(out);
    addSparkle(out);
    addToolTables(out);
    writeSound(out, "sound/test/tools/stroke_loop.mp3", sweep(500, 900, 0.5f, Timbre::Voice), 0.6f);
}

}  // namespace contentgen
