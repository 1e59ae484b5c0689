// The fixture of the asset contract tests: the generated pack (skipped when the environment
// names none) and its layouts read as JSON.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "AssetPack.h"
#include "PackFiles.h"

namespace assetcheck {

class PackContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
    }
    // The layout a game path names, parsed; null when it is missing or not JSON.
    nlohmann::json layout(const std::string& name) const {
        const auto path = pack.resolve(name);
        return path ? readJson(*path) : nlohmann::json();
    }

    AssetPack pack{AssetPack::rootFromEnvironment()};
};

}  // namespace assetcheck
