#pragma once
// What the self-playing driver says before and after each economy action, and the checks a reopened store must
// pass across keys.
//
// Before an action the driver prints the keys the action moves together, each with the value it holds now and
// the value it must hold once the action is done ("action <n> <kind> <term>..."); it may add terms it learns
// during the action ("action <n> also <term>...") and ends with "action <n> done" or "action <n> none" (nothing
// happened: a refusal, a failed ad). After a kill, an action that had begun and not ended must have moved all of
// its keys or none of them: a wallet paid without its item, or an item without its price, is broken.
// The driver waits for the wallets to be still before an action, so that only the action moves its keys.

#include "engine/prefs/PreferencesStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ActionTerm {
    enum class Kind {
        Amount,  // a currency total stored as text
        Int,     // a store integer with a default
        Char,    // one character of an item list
        Sum,     // the sum of several store integers (default 0): "one of these pets gained one"
    };
    Kind kind = Kind::Amount;
    std::vector<std::string> keys;  // one key, or the keys of a sum
    int defaultValue = 0;           // Int
    int position = 0;               // Char
    std::string before;
    std::string after;

    static ActionTerm Amount(std::string key, double before, double after);
    static ActionTerm Int(std::string key, int defaultValue, int before, int after);
    static ActionTerm Char(std::string key, int position, char before, char after);
    static ActionTerm Sum(std::vector<std::string> keys, int before, int after);

    // The term's value in the store, in the form of before and after.
    std::string Read(const PreferencesStore& store) const;
    // Whether two values of this term are the same (amounts compare as numbers).
    bool Same(const std::string& a, const std::string& b) const;
    // "<kind>|<keys joined by '+'>|<default or position>|<before>|<after>".
    std::string Text() const;
    static std::optional<ActionTerm> Parse(std::string_view text);
};

struct ActionLine {
    enum class Phase { Begin, Also, Done, None };
    int id = 0;
    Phase phase = Phase::Begin;
    std::string kind;  // Begin only
    std::vector<ActionTerm> terms;

    static std::string Begin(int id, std::string_view kind, const std::vector<ActionTerm>& terms);
    static std::string Also(int id, const std::vector<ActionTerm>& terms);
    static std::string End(int id, bool done);
    // Nullopt for any other line.
    static std::optional<ActionLine> Parse(std::string_view line);
};

// One run's actions as its output told them.
class ActionTally {
public:
    void Add(const ActionLine& line);
    // The action that had begun and not ended when the run died, if any.
    struct Open {
        int id = 0;
        std::string kind;
        std::vector<ActionTerm> terms;
    };
    const std::optional<Open>& open() const { return m_open; }
    // Per kind: actions done, and actions that changed nothing.
    const std::vector<std::pair<std::string, int>>& done() const { return m_done; }
    const std::vector<std::pair<std::string, int>>& none() const { return m_none; }

private:
    static void Count(std::vector<std::pair<std::string, int>>& counts, const std::string& kind);
    std::optional<Open> m_open;
    std::vector<std::pair<std::string, int>> m_done;
    std::vector<std::pair<std::string, int>> m_none;
};

namespace Invariants {

// What an interrupted action left: empty unless some of its keys hold their before values and others their
// after values (a key that something else moved meanwhile is left out; an action of one key is never cut).
std::vector<std::string> CheckOpen(const ActionTally::Open& action, const PreferencesStore& store);
// What the Parts make true of any stored progress, for minigames 0 to `minigames` - 1: currencies parse as
// numbers and are never negative, item lists hold only '0', '1' (and '2' for the timed rewards), the equipped
// skin and wing are owned, the current map is unlocked, pet counts are never negative and a pet owned is a pet
// unlocked, spins are never negative and the reward clock lies within its hour.
std::vector<std::string> CheckStore(const PreferencesStore& store, int minigames);

}  // namespace Invariants
