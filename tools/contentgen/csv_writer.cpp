/*
 * Turns records into table text and hands it to a Pack: csvRows lays the cells out by column,
 * csvText joins them into lines, and writeCsv stores the result or reports a failure against the
 * path.
 */
#include "csv_writer.h"

namespace contentgen {

std::string csvText(const std::vector<CsvRow>& rows, bool& ok) {
    ok = true;
    std::string text;
    for (const CsvRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            const std::string& cell = row[i];
            // The scan goes on after a bad cell, so the text still comes back whole; ok alone
            // tells the caller not to use it.
            if (cell.find_first_of("\"\r\n") != std::string::npos) ok = false;
            if (i > 0) text += ',';
            if (cell.find(',') != std::string::npos) {
                text += '"' + cell + '"';
            } else {
                text += cell;
            }
        }
        text += "\r\n";
    }
    return text;
}

std::vector<CsvRow> csvRows(const std::vector<std::string>& columns,
                            const std::vector<CsvRecord>& records) {
    std::vector<CsvRow> rows{columns};
    for (const CsvRecord& record : records) {
        CsvRow row;
        for (const std::string& column : columns) {
            // Only names in columns are looked up, so a record key that matches no column is
            // dropped without a message.
            auto found = record.find(column);
            row.push_back(found == record.end() ? std::string() : found->second);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void writeCsv(Pack& pack, const std::string& path, const std::vector<CsvRow>& rows) {
    bool ok = true;
    const std::string text = csvText(rows, ok);
    if (!ok) {
        pack.fail(path + ": a cell holds a quote or a line end the table reader cannot read");
        return;
    }
    pack.writeText(path, text);
}

}  // namespace contentgen
