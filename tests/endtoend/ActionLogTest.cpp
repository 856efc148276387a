/*
 * Pins down the text form of action lines, the counting of the tally and the two store checks.
 * Most lines are made by the builders and read back through Parsed, so writer and reader are
 * tested against each other; hand-written texts cover what the parser must refuse. The store
 * checks run from tables in which each case fills its own in-memory store through a lambda, so
 * nothing carries over from one case to the next.
 */
#include "tests/endtoend/ActionLog.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

ActionLine Parsed(const std::string& text) {
    const auto line = ActionLine::Parse(text);
    // A fatal ASSERT works only in functions returning void, so a failed parse is recorded here
    // and a default line is returned to let the test go on.
    EXPECT_TRUE(line.has_value()) << text;
    return line.value_or(ActionLine{});
}

// The tally of a run whose last line is the begin (and extra terms) of an action the kill cut short.
ActionTally::Open Interrupted(const std::vector<std::string>& lines) {
    ActionTally tally;
    for (const std::string& line : lines) {
        tally.Add(Parsed(line));
    }
    // If nothing is open, the failure is recorded and an action without terms is returned, which
    // CheckOpen would pass; this expectation is what exposes the mistake.
    EXPECT_TRUE(tally.open().has_value());
    return tally.open().value_or(ActionTally::Open{});
}

TEST(ActionLogTest, LinesRoundTripAndCutLinesAreIgnored) {
    // Three of the four kinds go through one line, including a sum whose two keys must survive the
    // '+' joining. The integer kind follows in the also line below.
    const std::vector<ActionTerm> terms = {ActionTerm::Amount("coins_0", 1000.5, 850.5),
                                           ActionTerm::Char("user_skin_list_0", 3, '0', '1'),
                                           ActionTerm::Sum({"pet_amount_0_0_0", "pet_amount_1_0_0"}, 2, 3)};
    const ActionLine begin = Parsed(ActionLine::Begin(7, "hatch", terms));
    EXPECT_EQ(begin.id, 7);
    EXPECT_EQ(begin.kind, "hatch");
    // Fatal, because the loop below indexes begin.terms by the size of the expected list.
    ASSERT_EQ(begin.terms.size(), 3u);
    for (size_t i = 0; i < terms.size(); ++i) {
        // ActionTerm defines no equality, so the terms are compared by their text, which covers
        // the kind, keys, number and both values.
        EXPECT_EQ(begin.terms[i].Text(), terms[i].Text());
    }
    EXPECT_EQ(Parsed(ActionLine::Also(7, {ActionTerm::Int("spins_0", 1, 1, 0)})).phase, ActionLine::Phase::Also);
    EXPECT_EQ(Parsed(ActionLine::End(7, true)).phase, ActionLine::Phase::Done);
    EXPECT_EQ(Parsed(ActionLine::End(7, false)).phase, ActionLine::Phase::None);
    // Each text fails for its own reason: too few words, an id that is no number, a term of four
    // fields, an ending with a term, an unknown term kind and a foreign prefix. The term after
    // "done" is well formed, so only the rule about endings can refuse that line.
    for (const char* other :
         {"", "action", "action x hatch", "action 3 hatch amount|coins_0|0|10", "action 3 done amount|coins_0|0|1|2",
          "action 3 hatch money|coins_0|0|1|2", "prefs stored set int coins 1"}) {
        EXPECT_FALSE(ActionLine::Parse(other).has_value()) << other;
    }
}

TEST(ActionLogTest, TheTallyCountsEndedActionsAndKeepsTheOneLeftOpen) {
    ActionTally tally;
    // Actions 1 and 3 share a kind and must merge into one count of 2, action 2 ends without
    // effect, and action 4 never ends.
    for (const std::string& line :
         {ActionLine::Begin(1, "hatch", {}), ActionLine::End(1, true), ActionLine::Begin(2, "skin", {}),
          ActionLine::End(2, false), ActionLine::Begin(3, "hatch", {}), ActionLine::End(3, true),
          ActionLine::Begin(4, "spin", {ActionTerm::Int("spins_0", 1, 1, 0)}),
          ActionLine::Also(4, {ActionTerm::Amount("gems_0", 0, 5)})}) {
        tally.Add(Parsed(line));
    }
    EXPECT_EQ(tally.done(), (std::vector<std::pair<std::string, int>>{{"hatch", 2}}));
    EXPECT_EQ(tally.none(), (std::vector<std::pair<std::string, int>>{{"skin", 1}}));
    ASSERT_TRUE(tally.open().has_value());
    EXPECT_EQ(tally.open()->kind, "spin");
    // One term came with the begin and one with the also line, so both must have been gathered
    // under id 4.
    EXPECT_EQ(tally.open()->terms.size(), 2u);
}

// A purchase the kill cut short must have moved all its keys or none.
TEST(ActionLogTest, AnInterruptedActionIsWholeOrNotBegun) {
    const ActionTally::Open skin = Interrupted({ActionLine::Begin(
        1, "skin", {ActionTerm::Amount("coins_0", 800, 300), ActionTerm::Char("user_skin_list_0", 3, '0', '1')})});
    const ActionTally::Open hatch = Interrupted({ActionLine::Begin(
        2, "hatch",
        {ActionTerm::Amount("coins_0", 200, 50), ActionTerm::Sum({"pet_amount_0_0_0", "pet_amount_4_0_0"}, 1, 2)})});
    struct Case {
        const char* name;
        // A reference, so the interrupted actions must outlive the table; they are locals declared
        // before it.
        const ActionTally::Open& action;
        std::function<void(PreferencesStore&)> stored;
        bool whole;
    };
    // In the first case the skin list is never written, so position 3 reads as '0', the before
    // value, and agrees with the unspent 800.
    const std::vector<Case> cases = {
        {"skin not begun", skin, [](PreferencesStore& s) { s.SetString("coins_0", "800"); }, true},
        {"skin bought", skin,
         [](PreferencesStore& s) {
             s.SetString("coins_0", "300");
             // Position 3 counts from zero, so the last '1' is the skin just bought.
             s.SetString("user_skin_list_0", "1001");
         },
         true},
        {"skin paid, not owned", skin,
         [](PreferencesStore& s) {
             s.SetString("coins_0", "300");
             s.SetString("user_skin_list_0", "1000");
         },
         false},
        {"skin owned, not paid", skin,
         [](PreferencesStore& s) {
             s.SetString("coins_0", "800");
             s.SetString("user_skin_list_0", "1001");
         },
         false},
        {"egg hatched into either pet", hatch,
         [](PreferencesStore& s) {
             s.SetString("coins_0", "50");
             // The sum 1 + 1 gives the after value 2, whichever of the two pets gained one.
             s.SetInt("pet_amount_0_0_0", 1);
             s.SetInt("pet_amount_4_0_0", 1);
         },
         true},
        {"skin paid, its list moved by something else", skin,
         [](PreferencesStore& s) {
             s.SetString("coins_0", "300");
             // '2' is neither the before '0' nor the after '1', so the list is no evidence and the
             // paid coins alone cannot contradict anything.
             s.SetString("user_skin_list_0", "1002");
         },
         true},
        {"egg paid, no pet", hatch,
         [](PreferencesStore& s) {
             s.SetString("coins_0", "50");
             // The other pet's key is absent and adds 0, so the sum stays at its before value 1
             // while the coins have already moved to 50.
             s.SetInt("pet_amount_0_0_0", 1);
         },
         false},
    };
    for (const Case& c : cases) {
        auto store = PreferencesStore::OpenInMemory();
        c.stored(*store);
        EXPECT_EQ(Invariants::CheckOpen(c.action, *store).empty(), c.whole) << c.name;
    }
    // A single key cannot be cut between keys.
    auto store = PreferencesStore::OpenInMemory();
    // 123 matches neither 0 nor 1000, yet an action with one term is accepted before the store is
    // read.
    store->SetString("coins_0", "123");
    EXPECT_TRUE(Invariants::CheckOpen(
                    Interrupted({ActionLine::Begin(3, "offer", {ActionTerm::Amount("coins_0", 0, 1000)})}), *store)
                    .empty());
}

TEST(ActionLogTest, StoredProgressHoldsAcrossKeys) {
    struct Case {
        const char* name;
        std::function<void(PreferencesStore&)> stored;
        // The exact number of messages, so a case also fails when one fault is reported twice.
        size_t broken;
    };
    const std::vector<Case> cases = {
        {"a fresh install", [](PreferencesStore&) {}, 0},
        {"consistent progress in two minigames",
         [](PreferencesStore& s) {
             s.SetString("coins_0", "12.5");
             s.SetString("gems_2", "0");
             s.SetString("user_skin_list_0", "1001");
             // Skin 3 is the fourth character of "1001" and therefore owned.
             s.SetInt("user_current_skin_0", 3);
             // Passes without any wing list, because -1 means no wing is worn.
             s.SetInt("user_current_wing_0", -1);
             // '2' is legal in this list only; in the skin list the same mark is one of the broken
             // cases below.
             s.SetString("reward_state_1", "2210");
             s.SetInt("map_1_1", 1);
             s.SetInt("current_map_1", 1);
             s.SetString("pet_unlock_state_2", "01");
             // Pet 1 at level 2 in minigame 2, which the second character of "01" unlocks.
             s.SetInt("pet_amount_1_2_2", 4);
         },
         0},
        {"a negative total", [](PreferencesStore& s) { s.SetString("cups_1", "-1"); }, 1},
        {"a total that is no number", [](PreferencesStore& s) { s.SetString("coins_0", "12abc"); }, 1},
        {"a claimed mark in the skin list", [](PreferencesStore& s) { s.SetString("user_skin_list_0", "12"); }, 1},
        {"a skin worn, not owned",
         [](PreferencesStore& s) {
             s.SetString("user_skin_list_0", "1000");
             // "1000" owns only skin 0, so skin 2 reads '0'.
             s.SetInt("user_current_skin_0", 2);
         },
         1},
        {"a wing worn, never bought", [](PreferencesStore& s) { s.SetInt("user_current_wing_2", 0); }, 1},
        {"on a map still locked", [](PreferencesStore& s) { s.SetInt("current_map_0", 2); }, 1},
        {"a pet owned, never unlocked", [](PreferencesStore& s) { s.SetInt("pet_amount_5_0_1", 1); }, 1},
        {"a negative pet count", [](PreferencesStore& s) { s.SetInt("pet_amount_5_0_1", -3); }, 1},
        {"negative spins and a clock past the hour",
         [](PreferencesStore& s) {
             s.SetInt("spins_0", -1);
             // One second past the highest value allowed. The spins and the clock are separate
             // rules, so this case expects two messages.
             s.SetInt("reward_time_0", 3601);
         },
         2},
    };
    for (const Case& c : cases) {
        auto store = PreferencesStore::OpenInMemory();
        c.stored(*store);
        // Three minigames cover the suffixes 0, 1 and 2 that the cases use; a key of a later
        // minigame would not be looked at.
        EXPECT_EQ(Invariants::CheckStore(*store, 3).size(), c.broken) << c.name;
    }
}

}  // namespace
