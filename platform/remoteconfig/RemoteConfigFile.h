#pragma once
// Reads the local JSON file that stands in for the configuration server: one object whose
// members are the keys, each a truth value, a number or a text.

#include "platform/remoteconfig/RemoteConfigBase.h"

#include <filesystem>

class RemoteConfigFile {
public:
    // The values, or a reason naming the file and what is wrong with it.
    static FetchOutcome Read(const std::filesystem::path& path);
    static FetchOutcome Parse(const std::string& text, const std::string& source);
};
