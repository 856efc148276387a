#pragma once
// One way to read a catalogue: a record type names its file, its array and its fields, and
// LoadTable<T>() reads every record with errors that name the file, the entry and the field.
//
//   struct PetRecord {
//       static constexpr std::string_view kTableFile = "data/pets.json";   // under assets/
//       static constexpr std::string_view kArrayField = "pets";
//       static const TableFields<PetRecord>& Fields() {
//           static const TableFields<PetRecord> fields{
//               table::Required("id", &PetRecord::id),
//               table::Optional("multiplier", &PetRecord::multiplier),   // keeps the default
//               table::Check([](const PetRecord& r, const JsonEntry& e) {
//                   if (r.multiplier <= 0) e.Fail("multiplier", "must be above 0");
//               }),
//           };
//           return fields;
//       }
//       int id = 0;
//       float multiplier = 1;
//       // Optional: checks over the whole list (counts, unique ids).
//       static void CheckTable(const std::vector<PetRecord>& all, const JsonEntry& root);
//   };
//   std::vector<PetRecord> pets = LoadTable<PetRecord>();

#include "engine/data/AssetPaths.h"
#include "engine/data/JsonEntry.h"
#include "engine/data/JsonTable.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

template <class T>
struct TableField {
    std::function<void(T&, const JsonEntry&)> read;
};

template <class T>
using TableFields = std::vector<TableField<T>>;

namespace table {

// Reads one value of type V from field `name` of `entry`. Enums read as whole numbers; vectors of
// plain values read as arrays.
template <class V>
V ReadValue(const JsonEntry& entry, std::string_view name) {
    if constexpr (std::is_same_v<V, bool>) {
        return entry.Bool(name);
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(entry.Int(name));
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<V>(entry.Int(name));
    } else if constexpr (std::is_same_v<V, double>) {
        return entry.Double(name);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<V>(entry.Float(name));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return entry.String(name);
    } else if constexpr (std::is_same_v<V, ::Vector3>) {
        return entry.Vector3(name);
    } else if constexpr (std::is_same_v<V, ::Color>) {
        return entry.Color(name);
    } else {
        static_assert(sizeof(V) == 0, "no reader for this field type; use table::Custom");
    }
}

template <class V>
V ReadElement(const JsonEntry& element) {
    if constexpr (std::is_same_v<V, bool>) {
        return element.AsBool();
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<V>(element.AsInt());
    } else if constexpr (std::is_integral_v<V>) {
        return static_cast<V>(element.AsInt());
    } else if constexpr (std::is_same_v<V, double>) {
        return element.AsDouble();
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<V>(element.AsFloat());
    } else if constexpr (std::is_same_v<V, std::string>) {
        return element.AsString();
    } else if constexpr (std::is_same_v<V, ::Vector3>) {
        return element.AsVector3();
    } else if constexpr (std::is_same_v<V, ::Color>) {
        return element.AsColor();
    } else {
        static_assert(sizeof(V) == 0, "no reader for this element type; use table::Custom");
    }
}

template <class V>
struct ValueReader {
    static V Read(const JsonEntry& entry, std::string_view name) { return ReadValue<V>(entry, name); }
};

template <class E>
struct ValueReader<std::vector<E>> {
    static std::vector<E> Read(const JsonEntry& entry, std::string_view name) {
        std::vector<E> values;
        for (const JsonEntry& element : entry.Array(name)) {
            values.push_back(ReadElement<E>(element));
        }
        return values;
    }
};

// A field that must be present (null counts as missing).
template <class T, class V>
TableField<T> Required(std::string name, V T::*member) {
    return {[name = std::move(name), member](T& record, const JsonEntry& entry) {
        record.*member = ValueReader<V>::Read(entry, name);
    }};
}

// A field that may be missing or null: the record keeps its default member value.
template <class T, class V>
TableField<T> Optional(std::string name, V T::*member) {
    return {[name = std::move(name), member](T& record, const JsonEntry& entry) {
        if (entry.Has(name)) {
            record.*member = ValueReader<V>::Read(entry, name);
        }
    }};
}

// A field read by hand (nested records, derived values).
template <class T>
TableField<T> Custom(std::function<void(T&, const JsonEntry&)> read) {
    return {std::move(read)};
}

// A check of the record once the fields before it are read; fail through entry.Fail(field, why).
template <class T>
TableField<T> Check(std::function<void(const T&, const JsonEntry&)> check) {
    return {[check = std::move(check)](T& record, const JsonEntry& entry) { check(record, entry); }};
}

}  // namespace table

template <class T>
concept TableRecord = std::default_initializable<T> && requires {
    { T::kArrayField } -> std::convertible_to<std::string_view>;
    { T::Fields() } -> std::convertible_to<const TableFields<T>&>;
};

// The records of root[T::kArrayField], read field by field, then T::CheckTable if it has one.
template <TableRecord T>
std::vector<T> ReadTable(const JsonEntry& root) {
    std::vector<T> records;
    for (const JsonEntry& entry : root.Array(T::kArrayField)) {
        T record;
        for (const TableField<T>& field : T::Fields()) {
            field.read(record, entry);
        }
        records.push_back(std::move(record));
    }
    if constexpr (requires(const std::vector<T>& all) { T::CheckTable(all, root); }) {
        T::CheckTable(records, root);
    }
    return records;
}

// The shipped table, assets/<T::kTableFile>. Throws DataAssetError.
template <TableRecord T>
std::vector<T> LoadTable() requires requires {
    { T::kTableFile } -> std::convertible_to<std::string_view>;
}
{
    const std::string relative{T::kTableFile};
    return ReadTable<T>(JsonTable::Load(AssetPaths::File(relative), relative).Root());
}

// A table from another file (mods, tests). Throws DataAssetError.
template <TableRecord T>
std::vector<T> LoadTable(const std::filesystem::path& path) {
    return ReadTable<T>(JsonTable::Load(path).Root());
}

// A table from text, named displayName in errors. Throws DataAssetError.
template <TableRecord T>
std::vector<T> ParseTable(std::string_view text, const std::string& displayName) {
    return ReadTable<T>(JsonTable::Parse(text, displayName).Root());
}
