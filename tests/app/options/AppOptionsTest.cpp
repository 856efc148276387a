/*
 * Checks the command-line parser by calling ParseOptions on argument lists and reading what it
 * returns. An empty exitCode means the run may start with the parsed options; a set one means
 * stop, with 0 for help and version and 2 for a line that cannot be honoured. The table-driven
 * tests look for a fragment of the output, so the wording around it may change freely.
 */
#include "app/src/AppOptions.h"

#include <gtest/gtest.h>

TEST(AppOptionsTest, ReadsTheFlags) {
    const ParsedOptions parsed =
        ParseOptions({"--headless", "--seconds", "12.5", "--seed", "7", "--data-dir", "/tmp/x"});
    // Options are compared only after it is known that the parser did not ask to exit.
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
    // The refused lines differ in kind: an unknown flag, text that is no number, a number below
    // the range, and a flag with its value left out.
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
        // Must be an ASSERT, since the next line dereferences exitCode. A failure ends the whole
        // test, and the streamed argument tells which case it was.
        ASSERT_TRUE(parsed.exitCode) << c.arguments.front();
        EXPECT_EQ(*parsed.exitCode, c.exitCode) << c.arguments.front();
        EXPECT_NE(parsed.output.find(c.says), std::string::npos) << parsed.output;
    }
}

TEST(AppOptionsTest, ValuesAndCombinationsThisRunCannotHonourExitWithTwoSayingWhatIsExpected) {
    struct Case {
        std::vector<std::string> arguments;
        bool windowAvailable;
        const char* says;
    };
    // "nan" and "inf" can be read as floating-point numbers, so they test the range rule and not
    // just the parsing; "2.5" is a number but not a whole one. Only the last case has no window
    // available, so the others are refused for their arguments alone.
    const Case cases[] = {
        {{"--seconds", "nan"}, true, "--seconds: must be a number of seconds from 0 to 1000000, not \"nan\""},
        {{"--seconds", "abc"}, true, "--seconds: must be a number of seconds from 0 to 1000000, not \"abc\""},
        {{"--seconds", "inf"}, true, "not \"inf\""},
        {{"--frames", "0"}, true, "--frames: must be a whole number of frames from 1 to 100000000, not \"0\""},
        {{"--frames", "2.5"}, true, "not \"2.5\""},
        {{"--data-dir", ""}, true, "--data-dir: must name a folder, not be empty"},
        {{"--scene", "Nowhere"}, true, "there is no scene \"Nowhere\"; the scenes are Startup, Sandbox"},
        {{"--headless", "--frames", "5"}, true, "cannot be used with --headless"},
        {{"--headless", "--screenshot", "a.png"}, true, "cannot be used with --headless"},
        {{"--frames", "5", "--screenshot", "a.png"}, false, "none can be opened here"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = ParseOptions(c.arguments, {{"Startup", "Sandbox"}, c.windowAvailable});
        ASSERT_TRUE(parsed.exitCode) << c.says;
        EXPECT_EQ(*parsed.exitCode, 2) << c.says;
        EXPECT_NE(parsed.output.find(c.says), std::string::npos) << parsed.output;
    }
}

TEST(AppOptionsTest, HelpNamesTheScenesAndAKnownSceneWithAWindowRunIsAccepted) {
    // "playground" is absent from the scene list in the test above, so accepting it here shows
    // that the names come from the context.
    const OptionContext context{{"Startup", "playground"}, true};
    EXPECT_NE(ParseOptions({"--help"}, context).output.find("(Startup, playground)"), std::string::npos);
    const ParsedOptions parsed =
        ParseOptions({"--scene", "playground", "--frames", "3", "--screenshot", "s.png"}, context);
    ASSERT_FALSE(parsed.exitCode) << parsed.output;
    EXPECT_EQ(parsed.options.frames, 3);
}
