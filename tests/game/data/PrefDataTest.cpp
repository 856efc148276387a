/*
 * Checks the static preference layer: which key each value is stored under, what a missing or
 * damaged value reads as, and how amounts and ownership lists are turned into text and back. Tests
 * write through one side, the typed accessors or the raw PlayerPrefs calls, and read through the
 * other. The current minigame is a shared static that selects the key suffix, so it must be set
 * before an accessor is called.
 */
#include "game/Data/IdleGameBase_PrefData.h"

#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Prefs = IdleGameBase_PrefData;
using PrefDataTest = GameFixture;

// Fifty items, none owned. Parentheses select the constructor taking a count and a character.
const std::string kFreshList(50, '0');

// Some defaults are not zero: one spin, a reward time of 3600, and -1 for the wing, while the skin
// defaults to entry 0.
TEST_F(PrefDataTest, FreshInstallReadsEveryDefault) {
    EXPECT_EQ(Prefs::GetCoins(), 0);
    EXPECT_EQ(Prefs::GetCups(), 0);
    EXPECT_EQ(Prefs::GetGems(), 0);
    EXPECT_EQ(Prefs::MaxCoins(), 0);
    EXPECT_EQ(Prefs::SpinsLeft(), 1);
    EXPECT_EQ(Prefs::RewardTime(), 3600);
    EXPECT_EQ(Prefs::CurrentMap(), 0);
    EXPECT_EQ(Prefs::UserCurrentWing(), -1);
    EXPECT_EQ(Prefs::UserCurrentSkin(), 0);
    EXPECT_EQ(Prefs::GetPetAmount(39, 2), 0);
    EXPECT_EQ(Prefs::User_LastTime(), "");
    EXPECT_FALSE(Prefs::EggTutorial());
    EXPECT_FALSE(Prefs::IsMapUnlocked(1));
}

// Item numbers come first and the minigame last, so map 3 of minigame 2 is map_3_2. Switching to 0
// shows the defaults, and switching back finds the 7 coins again, so minigames do not see each
// other's values.
TEST_F(PrefDataTest, KeysEndInTheCurrentSuffix) {
    Prefs::m_currentMinigame = 2;
    Prefs::SaveCoin(7);
    Prefs::SetMapUnlocked(3, 1);
    Prefs::SetPetAmount(7, 1, 4);
    Prefs::SetSpinsLeft(9);
    EXPECT_EQ(PlayerPrefs::GetString("coins_2"), "7");
    EXPECT_EQ(PlayerPrefs::GetInt("map_3_2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("pet_amount_7_1_2"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("spins_2"), 9);

    Prefs::m_currentMinigame = 0;
    EXPECT_EQ(Prefs::GetCoins(), 0);
    EXPECT_EQ(Prefs::SpinsLeft(), 1);
    Prefs::m_currentMinigame = 2;
    EXPECT_EQ(Prefs::GetCoins(), 7);
}

TEST_F(PrefDataTest, AmountsReadBackExactlyInAnyLocale) {
    // The comparison below is exact. 0.089f widened to double needs many digits to survive, and
    // the last two entries are the smallest and largest positive doubles.
    const double amounts[] = {0,
                              0.1,
                              0.089f,
                              12.05,
                              1234567.891,
                              1e30,
                              9.87654321e250,
                              -42.5,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max()};
    for (const double amount : amounts) {
        Prefs::SaveCoin(amount);
        const std::string text = PlayerPrefs::GetString("coins_0");
        // A comma would come from a locale's decimal separator, and text such as 1,5 reads back as
        // zero.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(Prefs::GetCoins(), amount) << text;
    }
    EXPECT_EQ(Prefs::FormatAmount(0.1), "0.1");
}

TEST_F(PrefDataTest, AmountTextThatIsNotANumberReadsZero) {
    // The whole text has to be a number: 12abc gives 0 and not 12. nan and inf are refused too,
    // although common parsers accept them, since they would spoil later sums. Surrounding spaces
    // are allowed.
    for (const char* text : {"abc", "", "12abc", "1,5", "nan", "inf", "--3"}) {
        PlayerPrefs::SetString("coins_0", text);
        EXPECT_EQ(Prefs::GetCoins(), 0) << text;
    }
    PlayerPrefs::SetString("coins_0", " 12.5 ");
    EXPECT_EQ(Prefs::GetCoins(), 12.5);
}

TEST_F(PrefDataTest, TruthValuesDecodeAsStored) {
    // The two flags decode differently: a stored 2 is false for the tutorial but true for a map.
    // Sharing one decoder between them would change what existing saves mean.
    PlayerPrefs::SetInt("egg_tutorial_0", 2);
    PlayerPrefs::SetInt("map_4_0", 2);
    EXPECT_FALSE(Prefs::EggTutorial());
    EXPECT_TRUE(Prefs::IsMapUnlocked(4));
    Prefs::SetEggTutorial(true);
    EXPECT_EQ(PlayerPrefs::GetInt("egg_tutorial_0"), 1);
    EXPECT_TRUE(Prefs::EggTutorial());
}

// Reading a missing or empty list also stores the fresh one. A list that is merely short, such as
// 11, comes back unchanged.
TEST_F(PrefDataTest, AMissingOrEmptyListIsCreatedAndStored) {
    EXPECT_FALSE(PlayerPrefs::HasKey("user_wing_list_0"));
    EXPECT_EQ(Prefs::UserGetWingList(), kFreshList);
    EXPECT_EQ(PlayerPrefs::GetString("user_wing_list_0"), kFreshList);

    PlayerPrefs::SetString("reward_state_0", "");
    EXPECT_EQ(Prefs::RewardState(), kFreshList);
    EXPECT_EQ(PlayerPrefs::GetString("reward_state_0"), kFreshList);

    PlayerPrefs::SetString("pet_unlock_state_0", "11");
    EXPECT_EQ(Prefs::PetUnlockState(), "11");
}

TEST_F(PrefDataTest, ReplaceSetsOneItemAndExtendsAShortList) {
    struct Case {
        std::string list;
        int start;
        const char* replacement;
        std::string expected;
    };
    // With 01 and start 4, positions 2 and 3 are filled with zeros before the 1 is added, giving
    // 01001. A start equal to the length simply appends, and a negative start leaves the list as
    // it was.
    const Case cases[] = {
        {"000", 0, "1", "100"},   {"000", 1, "2", "020"},
        {"0001", 3, "0", "0000"}, {"01", 4, "1", "01001"},  // past the end: the gap reads as not owned
        {"01", 2, "1", "011"},    {"01", -1, "1", "01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prefs::Replace(c.list, c.start, 1, c.replacement), c.expected) << c.list << " @" << c.start;
    }
    EXPECT_EQ(Prefs::Replace(kFreshList, 49, 1, "1").back(), '1');
    EXPECT_EQ(Prefs::ItemAt("01", 1), '1');
    // Positions beyond either end read as not owned, so callers may ask about items newer than the
    // saved list.
    EXPECT_EQ(Prefs::ItemAt("01", 7), '0');
    EXPECT_EQ(Prefs::ItemAt("01", -1), '0');
}

TEST_F(PrefDataTest, MarkerIsStoredAsText) {
    Prefs::SetUser_LastTime("2026-03-10 12:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("user_last_time_0"), "2026-03-10 12:00:00");
    EXPECT_EQ(Prefs::User_LastTime(), "2026-03-10 12:00:00");
}

}  // namespace
