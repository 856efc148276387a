#pragma once
// The readers of every file the game takes from outside its code, each behind one entry that
// takes any bytes: the data tables, the remote configuration and the preferences store file.
// A clean rejection (DataAssetError, a fetch failure, a store set aside) is a pass; a crash,
// a hang or an exception of another kind is a finding.

#include <span>
#include <string_view>

struct FuzzTarget {
    std::string_view name;
    std::string_view corpus;  // its folder under tests/fuzz/corpus
    void (*run)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();
// Null when no target has that name.
const FuzzTarget* FindFuzzTarget(std::string_view name);
