/*
 * Checks the loading of a whole JSON table into a vector of structs. Item describes itself to
 * ParseTable: kArrayField names the array, Fields ties keys to members and adds a check for each
 * entry, and CheckTable judges the finished list. Whichever stage finds a fault, it arrives as a
 * DataAssetError with the file and the path in its message.
 */
#include "engine/data/LoadTable.h"
#include "engine/data/DataAssetError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Tables store the number, so "kind": 1 reads as Large. Renumbering would change the meaning of
// existing data.
enum class Kind { Small = 0, Large = 1 };

struct Item {
    static constexpr std::string_view kArrayField = "items";
    // The list is built on the first call and shared by reference afterwards.
    static const TableFields<Item>& Fields() {
        static const TableFields<Item> fields{
            table::Required("id", &Item::id),
            table::Optional("price", &Item::price),
            table::Optional("kind", &Item::kind),
            table::Optional("tags", &Item::tags),
            table::Check<Item>([](const Item& item, const JsonEntry& entry) {
                // Runs once the fields are filled in, so price is the value read, or the default
                // of 5 if the entry gave none.
                if (item.price < 0) {
                    entry.Fail("price", "must not be negative");
                }
            }),
        };
        return fields;
    }
    // Gets the root entry so that the error points at items as a whole and not at one item. Four
    // items is the first count to be refused.
    static void CheckTable(const std::vector<Item>& all, const JsonEntry& root) {
        if (all.size() > 3) {
            root.Fail("items", "at most 3 items");
        }
    }

    int id = 0;
    // The initial values from here on are the defaults: a key that is absent, or a price of null,
    // leaves the member as it is.
    float price = 5;
    Kind kind = Kind::Small;
    std::vector<std::string> tags;
};

}  // namespace

TEST(LoadTable, ReadsRequiredAndOptionalFieldsKeepingDefaults) {
    const auto items = ParseTable<Item>(
        R"({"items": [{"id": 1}, {"id": 2, "price": 7.5, "kind": 1, "tags": ["a", "b"]}, {"id": 3, "price": null}]})",
        "items.json");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].id, 1);
    EXPECT_FLOAT_EQ(items[0].price, 5);
    EXPECT_EQ(items[1].kind, Kind::Large);
    EXPECT_EQ(items[1].tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(items[2].price, 5);
}

TEST(LoadTable, ErrorsNameFileEntryAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"items": [{"id": 1}, {"price": 2}]})", "items.json: items[1].id: missing"},
        {R"({"items": [{"id": 1, "price": "x"}]})", "items.json: items[0].price: expected a number, found a string"},
        {R"({"items": [{"id": 1, "price": -1}]})", "items.json: items[0].price: must not be negative"},
        {R"({"items": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}]})", "items.json: items: at most 3 items"},
        {R"({"things": []})", "items.json: items: missing"},
    };
    for (const Case& c : cases) {
        try {
            ParseTable<Item>(c.json, "items.json");
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const DataAssetError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.json;
        }
    }
}
