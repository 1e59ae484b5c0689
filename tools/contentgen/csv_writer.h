// Tables for the game's CSV reader: cells joined by ",", every line ended by CR LF (the reader
// treats a line feed alone as an ordinary character, so LF-only files would read as one line).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack.h"

namespace contentgen {

using CsvRow = std::vector<std::string>;
// A row as cells by column name; columns it lacks are written empty.
using CsvRecord = std::map<std::string, std::string>;

// The text of a table. A cell holding a comma is quoted; one holding a double quote, a
// carriage return or a line feed cannot be read back and makes `ok` false.
std::string csvText(const std::vector<CsvRow>& rows, bool& ok);
// The header `columns`, then one line per record in that column order.
std::vector<CsvRow> csvRows(const std::vector<std::string>& columns,
                            const std::vector<CsvRecord>& records);
void writeCsv(Pack& pack, const std::string& path, const std::vector<CsvRow>& rows);

}  // namespace contentgen
