#include "depends/component/CSVParse.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

const std::string kEmptyCell;
const std::vector<std::string> kEmptyRow;

// Splits text into lines ending at a carriage return (with one optional line feed after it).
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\r', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string::size_type pos = 0;
    for (;;) {
        if (pos < line.size() && line[pos] == '"') {
            const std::string::size_type close = line.find('"', pos + 1);
            if (close == std::string::npos) {
                cells.push_back(line.substr(pos + 1));
                return cells;
            }
            cells.push_back(line.substr(pos + 1, close - pos - 1));
            if (close + 1 >= line.size()) return cells;
            pos = close + 2;  // past the quote and the separator after it
            continue;
        }
        const std::string::size_type comma = line.find(',', pos);
        if (comma == std::string::npos) {
            cells.push_back(line.substr(pos));
            return cells;
        }
        cells.push_back(line.substr(pos, comma - pos));
        pos = comma + 1;
    }
}

}  // namespace

std::unique_ptr<CSVParse> CSVParse::create(const std::string& path) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        engine::log("CSVParse: cannot read %s", path.c_str());
        return nullptr;
    }
    return std::make_unique<CSVParse>(fromText(files.getStringFromFile(path)));
}

CSVParse CSVParse::fromText(const std::string& text) {
    CSVParse table;
    for (const std::string& line : splitLines(text)) {
        if (!line.empty()) table._rows.push_back(splitCells(line));
    }
    return table;
}

int CSVParse::findColumn(const std::string& name) const {
    if (_rows.empty()) return -1;
    const std::vector<std::string>& header = _rows.front();
    for (size_t column = 0; column < header.size(); ++column) {
        if (header[column] == name) return static_cast<int>(column);
    }
    return -1;
}

const std::vector<std::string>& CSVParse::getRow(int row) const {
    if (row < 0 || row >= getRows()) return kEmptyRow;
    return _rows[static_cast<size_t>(row)];
}

const std::string& CSVParse::getData(int row, int column) const {
    const std::vector<std::string>& cells = getRow(row);
    if (column < 0 || static_cast<size_t>(column) >= cells.size()) return kEmptyCell;
    return cells[static_cast<size_t>(column)];
}

const std::string& CSVParse::getDatas(int row, const std::string& column) const {
    return getData(row, findColumn(column));
}
