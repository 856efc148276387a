#include "tests/endtoend/Script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Script Steps(std::string& trace, char name, int frames) {
    for (int i = 0; i < frames; ++i) {
        trace += name;
        co_await OneFrame();
    }
}

Script Outer(std::string& trace) {
    trace += '<';
    co_await Steps(trace, 'a', 2);
    co_await Steps(trace, 'b', 0);  // ends at once
    co_await Steps(trace, 'c', 1);
    trace += '>';
}

// Each Resume runs one frame of the innermost script; the awaiting one goes on once the inner one has ended.
TEST(ScriptTest, AnAwaitedScriptTakesTheFramesUntilItEnds) {
    std::string trace;
    Script script = Outer(trace);
    EXPECT_TRUE(trace.empty()) << "nothing runs before the first frame";
    std::vector<std::string> frames;
    while (script.Resume()) {
        frames.push_back(trace);
    }
    EXPECT_TRUE(script.done());
    EXPECT_EQ(trace, "<aac>");
    EXPECT_EQ(frames.front(), "<a");
    EXPECT_FALSE(script.Resume()) << "an ended script stays ended";
}

TEST(ScriptTest, DroppingAScriptMidWayEndsItsInnerScriptsToo) {
    std::string trace;
    {
        Script script = Outer(trace);
        script.Resume();
        script.Resume();
    }
    EXPECT_EQ(trace, "<aa");
    Script empty;
    EXPECT_FALSE(empty.Resume());
    EXPECT_TRUE(empty.done());
}

}  // namespace
