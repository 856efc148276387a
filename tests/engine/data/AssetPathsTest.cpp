/*
 * Checks where assets are looked for: the environment variable decides what Locate returns, and a
 * root set by hand is the folder File builds its paths on.
 */
#include "engine/data/AssetPaths.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(AssetPaths, EnvironmentWinsThenOverride) {
    setenv("SKYTRUSS_ASSETS", "/tmp/some-assets", 1);
    EXPECT_EQ(AssetPaths::Locate(), "/tmp/some-assets");
    unsetenv("SKYTRUSS_ASSETS");

    AssetPaths::SetRoot("/opt/assets");
    EXPECT_EQ(AssetPaths::File("data/pets.json"), std::filesystem::path{"/opt/assets/data/pets.json"});
    // An empty path drops the override, and Root must still come up with a folder.
    AssetPaths::SetRoot({});
    EXPECT_FALSE(AssetPaths::Root().empty());
}

}  // namespace
