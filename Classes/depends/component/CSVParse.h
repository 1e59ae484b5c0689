#pragma once

#include <memory>
#include <string>
#include <vector>

// A comma-separated table with a header row, read whole. Row 0 is the header; data rows
// follow from 1 in file order. Cells are addressed by row and column name.
//
// The format, as the content tools write it:
// - a line ends with a carriage return, optionally followed by one line feed (dropped); a
//   line feed alone is an ordinary character, so a file of line-feed-only lines is one line;
// - empty lines are skipped; a UTF-8 byte order mark at the very start is ignored;
// - cells are separated by ","; a cell that begins with a double quote runs to the next
//   double quote (no escapes) and may hold commas; the character after the closing quote is
//   skipped; a quote left open ends at the end of its line;
// - a column is the first header cell of that name; a missing column or a short row reads as
//   an empty cell.
class CSVParse {
public:
    // Reads a file through the engine's search paths; null (and a log line) when it cannot be
    // read.
    static std::unique_ptr<CSVParse> create(const std::string& path);
    // Reads a table from text already in memory.
    static CSVParse fromText(const std::string& text);

    // Lines read, the header included.
    int getRows() const { return static_cast<int>(_rows.size()); }
    // Cells of the header.
    int getCols() const { return _rows.empty() ? 0 : static_cast<int>(_rows.front().size()); }

    // The cell of a row in the named column; "" when either is missing.
    const std::string& getDatas(int row, const std::string& column) const;
    // The cell at a row and a column index; "" when out of range.
    const std::string& getData(int row, int column) const;
    // The index of the first header cell of that name, or -1.
    int findColumn(const std::string& name) const;
    // The cells of a row as read (possibly shorter than the header); empty when out of range.
    const std::vector<std::string>& getRow(int row) const;

private:
    std::vector<std::vector<std::string>> _rows;
};
