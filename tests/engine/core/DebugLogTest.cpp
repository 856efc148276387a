#include "engine/core/Debug.h"

#include <gtest/gtest.h>

// A switched-off log (what release builds do) keeps its chatter quiet but still records why something failed.
TEST(DebugLogTest, ASwitchedOffLogStillWritesErrors) {
    Debug::SetLogEnabled(false);
    Debug::Log("quiet info");
    Debug::LogWarning("quiet warning");
    Debug::LogError("loud failure");
    Debug::SetLogEnabled(true);
    EXPECT_EQ(Debug::Count("quiet info"), 0);
    EXPECT_EQ(Debug::Count("quiet warning"), 0);
    EXPECT_EQ(Debug::Count("loud failure"), 1);
}
