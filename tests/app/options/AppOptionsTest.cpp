#include "app/src/AppOptions.h"

#include <gtest/gtest.h>

TEST(AppOptionsTest, ReadsTheFlags) {
    const ParsedOptions parsed =
        ParseOptions({"--headless", "--seconds", "12.5", "--seed", "7", "--data-dir", "/tmp/x"});
    ASSERT_FALSE(parsed.exitCode);
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_DOUBLE_EQ(parsed.options.seconds, 12.5);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
}

TEST(AppOptionsTest, HelpAndVersionExitCleanlyAndBadLinesExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--data-dir"},
        {{"--version"}, 0, "1."},
        {{"--no-such-flag"}, 2, "--no-such-flag"},
        {{"--seconds", "soon"}, 2, "seconds"},
        {{"--seconds", "-1"}, 2, "seconds"},
        {{"--seed"}, 2, "seed"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.arguments);
        ASSERT_TRUE(parsed.exitCode) << c.arguments.front();
        EXPECT_EQ(*parsed.exitCode, c.exitCode) << c.arguments.front();
        EXPECT_NE(parsed.output.find(c.says), std::string::npos) << parsed.output;
    }
}
