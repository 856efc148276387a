/*
 * Answers colour and material lookups by name from a table that is built on first use and kept
 * until Reset. Get builds it through Read, which joins each material with its palette colour once,
 * so later lookups are plain map searches. A failed read is kept as well, as an empty table, so
 * the file is not tried again on every call.
 */
#include "utilities/Look/Look.h"

#include "engine/core/Debug.h"
#include "engine/core/ProcessStatics.h"
#include "engine/data/DataAssetError.h"
#include "utilities/Look/LookColor.h"
#include "utilities/Look/LookMaterial.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {
struct Table {
    bool loaded = false;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Material, std::less<>> materials;
    // Each unknown name is reported once, not once per object built with it.
    std::set<std::string, std::less<>> reported;
};

std::unique_ptr<Table>& Cache() {
    static std::unique_ptr<Table> table;
    return table;
}

// Exists for its side effect: initializing it hands Reset to ProcessStatics. Get mentions it so
// that it counts as used.
const bool kReset = ProcessStatics::Register(&Look::Reset);

void Report(Table& table, std::string_view kind, std::string_view name) {
    // The kind is part of the key, so a missing colour "gold" and a missing material "gold" are
    // each reported once.
    if (table.reported.emplace(std::string(kind) + ":" + std::string(name)).second) {
        Debug::LogError(fmt::format("The look table has no {} \"{}\"", kind, name));
    }
}

Table Read() {
    Table table;
    try {
        // Colours go in first because every material below looks up its colour in this map.
        for (const LookColor& entry : LoadTable<LookColor>()) {
            table.colors.emplace(entry.name, entry.color);
        }
        for (const LookMaterial& entry : LoadTable<LookMaterial>()) {
            const auto color = table.colors.find(entry.color);
            if (color == table.colors.end()) {
                throw DataAssetError(std::string(LookMaterial::kTableFile), "materials." + entry.name + ".color",
                                     "\"" + entry.color + "\" is not a palette colour");
            }
            Material material{color->second.WithAlpha(entry.alpha)};
            material.unlit = entry.unlit;
            material.rim = entry.rim;
            material.tileSize = entry.tileSize;
            table.materials.emplace(entry.name, material);
        }
        table.loaded = true;
    } catch (const DataAssetError& error) {
        Debug::LogError(fmt::format("The look table cannot be used, every colour shows as missing: {}", error.what()));
        // Drops whatever was read before the fault, so the set is either complete or empty: one
        // bad material also clears the palette.
        table = Table{};
    }
    return table;
}

Table& Get() {
    (void)kReset;
    std::unique_ptr<Table>& cache = Cache();
    if (!cache) {
        cache = std::make_unique<Table>(Read());
    }
    return *cache;
}
}  // namespace

Color Look::ColorOf(std::string_view name) {
    Table& table = Get();
    if (const auto found = table.colors.find(name); found != table.colors.end()) {
        return found->second;
    }
    Report(table, "colour", name);
    return kMissing;
}

Material Look::MaterialOf(std::string_view name) {
    Table& table = Get();
    if (const auto found = table.materials.find(name); found != table.materials.end()) {
        return found->second;
    }
    Report(table, "material", name);
    return Material{kMissing};
}

// Triggers the read if nothing has used the table yet.
bool Look::Loaded() { return Get().loaded; }

// The reported names go with the table, so a name still missing after a reset is logged again.
void Look::Reset() { Cache().reset(); }
