/*
 * Turns economy actions into single lines of text and back, folds a run's parsed lines into a
 * tally, and compares a store with what those lines promised. A line built by Begin, Also or End
 * comes back through ActionLine::Parse, which hands each term field to ActionTerm::Parse, and
 * ActionTally::Add then keeps at most one action open. CheckOpen reads that action's terms from
 * the store, while CheckStore needs no action and tests the stored keys against each other. Lines
 * must reach the tally in the order they were written, because an also line or an ending counts
 * only while its own action is open.
 */
#include "tests/endtoend/ActionLog.h"

#include "game/Data/IdleGameBase_PrefData.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

using Kind = ActionTerm::Kind;
using Prefs = IdleGameBase_PrefData;

// Text indexes this by the number of the Kind and Parse turns the found index back into a Kind, so
// the order must match the enum.
constexpr std::string_view kKindNames[] = {"amount", "int", "char", "sum"};

// Keys "a" and "b" give "a+b". A key must hold no '+', '|' or whitespace, or parsing the line
// would split it in the wrong place.
std::string Join(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) {
        out += (out.empty() ? "" : "+") + key;
    }
    return out;
}

// Empty parts are kept: "a||b" split at '|' gives three parts, and an empty text gives one empty
// part. The number of parts is therefore the number of separators plus one, which lets
// ActionTerm::Parse test the shape of a term by counting.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end test is what refuses
    // "12abc". A number too large for an int sets the error instead.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The stored amount text as the game reads it, or nullopt when it is not a finite number.
std::optional<double> StrictAmount(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

char ListChar(const PreferencesStore& store, const std::string& key, int position) {
    const std::string list = store.GetString(key);
    // A position outside the list reads as '0', the mark of an item not owned, so a list shorter
    // than the item number needs no special case in the callers.
    return position >= 0 && static_cast<size_t>(position) < list.size() ? list[static_cast<size_t>(position)] : '0';
}

}  // namespace

ActionTerm ActionTerm::Amount(std::string key, double before, double after) {
    // Both values pass through FormatAmount, as the stored value does in Read, so all three share
    // one text form.
    return {Kind::Amount, {std::move(key)}, 0, 0, Prefs::FormatAmount(before), Prefs::FormatAmount(after)};
}

ActionTerm ActionTerm::Int(std::string key, int defaultValue, int before, int after) {
    // The default travels with the term, so that Read gives a key never written the same value the
    // action started from.
    return {Kind::Int, {std::move(key)}, defaultValue, 0, std::to_string(before), std::to_string(after)};
}

ActionTerm ActionTerm::Char(std::string key, int position, char before, char after) {
    return {Kind::Char, {std::move(key)}, 0, position, std::string(1, before), std::string(1, after)};
}

ActionTerm ActionTerm::Sum(std::vector<std::string> keys, int before, int after) {
    return {Kind::Sum, std::move(keys), 0, 0, std::to_string(before), std::to_string(after)};
}

std::string ActionTerm::Read(const PreferencesStore& store) const {
    switch (kind) {
    // The stored text is parsed and formatted again to match the form of before and after. A
    // missing key counts as "0".
    case Kind::Amount: return Prefs::FormatAmount(Prefs::ParseAmount(store.GetString(keys.front(), "0")));
    case Kind::Int: return std::to_string(store.GetInt(keys.front(), defaultValue));
    case Kind::Char: return std::string(1, ListChar(store, keys.front(), position));
    case Kind::Sum: {
        // The wide type keeps a sum of several large ints from overflowing.
        long long sum = 0;
        for (const std::string& key : keys) {
            sum += store.GetInt(key, 0);
        }
        return std::to_string(sum);
    }
    }
    return {};
}

bool ActionTerm::Same(const std::string& a, const std::string& b) const {
    // The other kinds are written from an integer or a single character, so equal values have
    // equal texts.
    if (kind != Kind::Amount) {
        return a == b;
    }
    const double x = Prefs::ParseAmount(a);
    const double y = Prefs::ParseAmount(b);
    // The tolerance grows with the larger amount and never drops below 1e-9: at 1000000 a
    // difference of 0.001 still passes, while near 0 only about a billionth does. It absorbs what
    // is lost when a double goes through text.
    return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
}

std::string ActionTerm::Text() const {
    // One field serves both numbers, and the kind tells Parse which member to fill. Skin 3 being
    // bought reads "char|user_skin_list_0|3|0|1"; amounts and sums write 0 here.
    const int number = kind == Kind::Char ? position : defaultValue;
    return fmt::format("{}|{}|{}|{}|{}", kKindNames[static_cast<int>(kind)], Join(keys), number, before, after);
}

std::optional<ActionTerm> ActionTerm::Parse(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '|');
    if (fields.size() != 5) {
        return std::nullopt;
    }
    ActionTerm term;
    const auto* name = std::find(std::begin(kKindNames), std::end(kKindNames), fields[0]);
    const std::optional<int> number = ToInt(fields[2]);
    if (name == std::end(kKindNames) || !number || fields[1].empty()) {
        return std::nullopt;
    }
    // The offset of the matching name is the value of the Kind: "int" is found at index 1, which
    // is Kind::Int.
    term.kind = static_cast<Kind>(name - std::begin(kKindNames));
    term.keys = Split(fields[1], '+');
    (term.kind == Kind::Char ? term.position : term.defaultValue) = *number;
    term.before = fields[3];
    term.after = fields[4];
    // Read looks only at the first key of any kind but a sum, so further keys would go unnoticed
    // if they were let through.
    if (term.kind != Kind::Sum && term.keys.size() != 1) {
        return std::nullopt;
    }
    return term;
}

// Parse splits the line at whitespace, so the kind, keys and values must contain none. A kind must
// not be "also", "done" or "none" either, since Parse would take it for a phase.
std::string ActionLine::Begin(int id, std::string_view kind, const std::vector<ActionTerm>& terms) {
    std::string line = fmt::format("action {} {}", id, kind);
    for (const ActionTerm& term : terms) {
        line += " " + term.Text();
    }
    return line;
}

std::string ActionLine::Also(int id, const std::vector<ActionTerm>& terms) { return Begin(id, "also", terms); }

std::string ActionLine::End(int id, bool done) { return fmt::format("action {} {}", id, done ? "done" : "none"); }

std::optional<ActionLine> ActionLine::Parse(std::string_view text) {
    std::istringstream in{std::string{text}};
    std::string prefix, id, word;
    // A line with fewer than three words fails in the extraction, before the prefix and the id are
    // looked at.
    if (!(in >> prefix >> id >> word) || prefix != "action" || !ToInt(id)) {
        return std::nullopt;
    }
    ActionLine line;
    line.id = *ToInt(id);
    if (word == "done" || word == "none") {
        line.phase = word == "done" ? Phase::Done : Phase::None;
    } else if (word == "also") {
        line.phase = Phase::Also;
    } else {
        // Any other word is the kind of a new action; the phase keeps its default, Begin.
        line.kind = word;
    }
    std::string field;
    while (in >> field) {
        auto term = ActionTerm::Parse(field);
        // One unreadable term discards the whole line, so an action is never judged by only some
        // of the terms on a line.
        if (!term) {
            return std::nullopt;
        }
        line.terms.push_back(std::move(*term));
    }
    if ((line.phase == Phase::Done || line.phase == Phase::None) && !line.terms.empty()) {
        return std::nullopt;
    }
    return line;
}

void ActionTally::Count(std::vector<std::pair<std::string, int>>& counts, const std::string& kind) {
    // A linear search in a vector keeps the kinds in the order they were first counted.
    const auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == kind; });
    if (it == counts.end()) {
        counts.emplace_back(kind, 1);
    } else {
        ++it->second;
    }
}

void ActionTally::Add(const ActionLine& line) {
    switch (line.phase) {
    // A new begin replaces an action still open, which is then counted neither as done nor as
    // none.
    case ActionLine::Phase::Begin: m_open = Open{line.id, line.kind, line.terms}; break;
    case ActionLine::Phase::Also:
        if (m_open && m_open->id == line.id) {
            m_open->terms.insert(m_open->terms.end(), line.terms.begin(), line.terms.end());
        }
        break;
    case ActionLine::Phase::Done:
    case ActionLine::Phase::None:
        if (m_open && m_open->id == line.id) {
            // The ending carries only the id, so the kind comes from the open action and must be
            // read before the reset.
            Count(line.phase == ActionLine::Phase::Done ? m_done : m_none, m_open->kind);
            m_open.reset();
        }
        break;
    }
}

namespace Invariants {

std::vector<std::string> CheckOpen(const ActionTally::Open& action, const PreferencesStore& store) {
    // One key alone cannot move halfway; whether its change was kept is the per-key check's business.
    if (action.terms.size() < 2) {
        return {};
    }
    // A key that something else moved meanwhile tells nothing; the others must agree.
    bool anyBefore = false;
    bool anyAfter = false;
    std::string states;
    for (const ActionTerm& term : action.terms) {
        const std::string value = term.Read(store);
        const bool before = term.Same(value, term.before);
        const bool after = term.Same(value, term.after);
        // A term counts as evidence only when it matches exactly one side. One whose before and
        // after are equal matches both, one moved by something else matches neither, and both
        // leave the flags alone.
        anyBefore = anyBefore || (before && !after);
        anyAfter = anyAfter || (after && !before);
        // The message lists all terms, not just the conflicting ones. A value that matches neither
        // side is shown with the two that were expected.
        states += fmt::format(" {}={} ({})", Join(term.keys), value,
                              before ? "before" : (after ? "after" : fmt::format("{} -> {}", term.before, term.after)));
    }
    // Coins going from 800 to 300 and found at 300 set anyAfter; if the bought skin still reads
    // '0', anyBefore is set too and the action is reported.
    if (!(anyBefore && anyAfter)) {
        return {};
    }
    return {fmt::format("action {} {} cut halfway:{}", action.id, action.kind, states)};
}

std::vector<std::string> CheckStore(const PreferencesStore& store, int minigames) {
    // Each broken rule adds its own message and the checks go on, so one pass reports them all.
    std::vector<std::string> broken;
    const auto key = [](std::string_view base, int minigame) { return Prefs::Key(base, minigame); };
    for (int m = 0; m < minigames; ++m) {
        for (const char* base : {Prefs::m_coin, Prefs::m_gems, Prefs::m_cup, Prefs::m_highestCoins}) {
            const std::string name = key(base, m);
            // An absent total is no error, but StrictAmount would refuse an empty text, so it is
            // skipped first.
            if (!store.HasKey(name)) {
                continue;
            }
            const std::string text = store.GetString(name);
            const std::optional<double> amount = StrictAmount(text);
            if (!amount || *amount < 0) {
                broken.push_back(fmt::format("{} holds \"{}\", not an amount of 0 or more", name, text));
            }
        }
        for (const char* base : {"reward_state", "pet_unlock_state", "user_wing_list", "user_skin_list"}) {
            const std::string name = key(base, m);
            const std::string list = store.GetString(name);
            // Only the timed rewards may use '2'. The string_view makes this a comparison of
            // characters; two plain char pointers would compare addresses.
            const std::string_view allowed = std::string_view(base) == "reward_state" ? "012" : "01";
            if (list.find_first_not_of(allowed) != std::string::npos) {
                broken.push_back(fmt::format("{} holds \"{}\", beyond '{}'", name, list, allowed));
            }
        }
        // The key must exist before its value is judged: with nothing stored, the default skin 0
        // would meet an empty list and be reported.
        if (const std::string skin = key("user_current_skin", m); store.HasKey(skin)) {
            const int id = store.GetInt(skin, 0);
            if (ListChar(store, key("user_skin_list", m), id) != '1') {
                broken.push_back(fmt::format("{} is skin {}, which is not owned", skin, id));
            }
        }
        if (const std::string wing = key("user_current_wing", m); store.HasKey(wing)) {
            const int id = store.GetInt(wing, -1);
            // -1 stands for no wing worn and needs no owner's mark; any other negative id is
            // reported.
            if (id != -1 && (id < 0 || ListChar(store, key("user_wing_list", m), id) != '1')) {
                broken.push_back(fmt::format("{} is wing {}, which is not owned", wing, id));
            }
        }
        if (const std::string map = key("current_map", m); store.HasKey(map)) {
            const int id = store.GetInt(map, 0);
            // Maps have one integer each instead of a shared list: map 1 of minigame 1 is
            // "map_1_1", and any value but 0 unlocks it.
            if (store.GetInt(fmt::format("map_{}_{}", id, m), 0) == 0) {
                broken.push_back(fmt::format("{} is map {}, which is not unlocked", map, id));
            }
        }
        for (int pet = 0; pet < Prefs::kPetIds; ++pet) {
            for (int level = 0; level < Prefs::kPetLevels; ++level) {
                const std::string name = fmt::format("pet_amount_{}_{}_{}", pet, level, m);
                const int amount = store.GetInt(name, 0);
                // A negative count is reported once, without the unlock test. Unlocking is per pet
                // but counts are per level, so a locked pet held at two levels gives two messages.
                if (amount < 0) {
                    broken.push_back(fmt::format("{} is {}", name, amount));
                } else if (amount > 0 && ListChar(store, key("pet_unlock_state", m), pet) != '1') {
                    broken.push_back(fmt::format("{} is {}, but pet {} is not unlocked", name, amount, pet));
                }
            }
        }
        // An absent key reads as 1 and passes.
        if (const int spins = store.GetInt(key("spins", m), 1); spins < 0) {
            broken.push_back(fmt::format("{} is {}", key("spins", m), spins));
        }
        // Both ends, 0 and 3600, are allowed, and an absent clock reads as 3600.
        if (const int clock = store.GetInt(key("reward_time", m), 3600); clock < 0 || clock > 3600) {
            broken.push_back(fmt::format("{} is {}, outside the hour", key("reward_time", m), clock));
        }
    }
    return broken;
}

}  // namespace Invariants
