#include "tests/endtoend/StoreLog.h"

#include <gtest/gtest.h>

namespace {

using Kind = PreferencesChange::Kind;

StoreLog::Entry Parsed(const PreferencesChange& change) {
    const auto entry = StoreLog::Parse(StoreLog::Line(change));
    EXPECT_TRUE(entry.has_value()) << StoreLog::Line(change);
    return entry.value_or(StoreLog::Entry{});
}

TEST(StoreLogTest, LinesCarryAnyKeyAndValueAndOtherLinesAreIgnored) {
    const std::string awkward = "a b\n%~\x01\xff";
    const StoreLog::Entry entry = Parsed({Kind::Set, awkward, "string", awkward, true});
    EXPECT_TRUE(entry.stored);
    EXPECT_EQ(entry.key, awkward);
    EXPECT_EQ(entry.value, awkward);
    EXPECT_EQ(Parsed({Kind::Set, "k", "string", ""}).value, "");
    EXPECT_EQ(Parsed({Kind::DeleteAll}).kind, Kind::DeleteAll);
    for (const char* other : {"", "prefs stored set int coins", "prefs stored set int coins 1 2",
                              "prefs later set int coins 1", "prefs stored set int coins %4", "[error] x"}) {
        EXPECT_FALSE(StoreLog::Parse(other).has_value()) << other;
    }
}

// What the store holds after a crash: the last change reported stored, or one written after it
// whose report was cut off; anything else is a lost change.
TEST(StoreLogTest, CheckHoldsTheStoreToWhatWasReportedStored) {
    auto store = PreferencesStore::OpenInMemory();
    StoreLog log;
    log.Add(Parsed({Kind::Set, "coins", "int", "5", true}));
    log.Add(Parsed({Kind::Set, "volume", "float", "0.5", true}));
    log.Add(Parsed({Kind::Set, "gone", "int", "1", true}));
    log.Add(Parsed({Kind::Delete, "gone", "", "", true}));
    log.Add(Parsed({Kind::Set, "coins", "int", "6", false}));  // the kill came before its report
    store->SetInt("coins", 6);
    store->SetFloat("volume", 0.5f);
    EXPECT_TRUE(log.Check(*store).empty());

    store->SetInt("coins", 7);          // never reported at all
    store->SetString("volume", "0.5");  // the right text, the wrong type
    store->SetInt("gone", 1);
    EXPECT_EQ(log.Check(*store).size(), 3u);

    log.Add(Parsed({Kind::DeleteAll, "", "", "", true}));
    store->DeleteAll();
    EXPECT_TRUE(log.Check(*store).empty());
}

}  // namespace
