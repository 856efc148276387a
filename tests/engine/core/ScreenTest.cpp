/*
 * Checks that the screen takes and announces a size only if it is new and valid, and that the
 * default size is back once an engine has ended. Size and listeners are static and shared, so each
 * test removes its own listener.
 */
#include "engine/core/Screen.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ScreenTest, OnlyARealChangeOfSizeIsTakenAndAnnounced) {
    const Engine engine;
    std::vector<std::pair<int, int>> announced;
    const ListenerToken token =
        Screen::sizeChanged().AddListener([&](int width, int height) { announced.emplace_back(width, height); });

    Screen::SetSize(1080, 1920);
    Screen::SetSize(1080, 1920);  // the window reports its size every frame
    // One bad side rejects the whole pair: the 500 is not taken for the other side either.
    Screen::SetSize(0, 500);
    Screen::SetSize(500, -1);

    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{1080, 1920}}));
    Screen::sizeChanged().RemoveListener(token);
}

TEST(ScreenTest, TheNextEngineStartsOnTheDefaultScreen) {
    int announcements = 0;
    const ListenerToken token = Screen::sizeChanged().AddListener([&](int, int) { ++announcements; });
    {
        // The inner scope ends the engine before the size is read. The change to 1440 x 900 is the
        // single announcement.
        const Engine engine;
        Screen::SetSize(1440, 900);
    }
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    // Going back is not news: no canvas is left to lay out.
    EXPECT_EQ(announcements, 1);
    Screen::sizeChanged().RemoveListener(token);
}
