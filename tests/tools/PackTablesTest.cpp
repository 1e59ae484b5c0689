// Tables of the pack are read by the game's CSV reader, which ends a line only at a carriage
// return: a table written with line feeds alone would read as one line and give no rows.
#include <gtest/gtest.h>

#include "AssetPack.h"
#include "PackFiles.h"

namespace assetcheck {
namespace {

TEST(PackTablesTest, EveryTableEndsEachLineWithCarriageReturnAndLineFeed) {
    if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
    AssetPack pack{AssetPack::rootFromEnvironment()};
    const std::vector<std::string> tables = manifestFilesEndingWith(pack, ".csv");
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        const std::string text = readText(pack.root() / table);
        ASSERT_FALSE(text.empty()) << table;
        EXPECT_TRUE(endsWith(text, "\r\n")) << table;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << table << ": a bare line feed at " << i;
            } else if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n')
                    << table << ": a bare carriage return at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace assetcheck
