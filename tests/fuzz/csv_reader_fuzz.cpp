// libFuzzer target for the framework's CSV reader (the tool and colour tables): the text read,
// then every cell looked up by row and by header name, and names that are not there. Built by
// scripts/fuzz.sh only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "depends/component/CSVParse.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CSVParse csv = CSVParse::fromText(text);
    const CSVParse* table = &csv;
    const int rows = table->getRows();
    const int cols = table->getCols();
    for (int row = -1; row <= rows; ++row) {
        for (int col = -1; col <= cols; ++col) {
            const std::string& cell = table->getData(row, col);
            (void)cell;
        }
        for (int col = 0; col < cols; ++col) {
            const std::string& name = table->getData(0, col);
            (void)table->getDatas(row, name);
            (void)table->findColumn(name);
        }
        (void)table->getDatas(row, "no such column");
        (void)table->getRow(row);
    }
    return 0;
}
