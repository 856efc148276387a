/*
 * Describes how a palette entry is read and checks the names across the finished list.
 */
#include "utilities/Look/LookColor.h"

#include <set>

const TableFields<LookColor>& LookColor::Fields() {
    static const TableFields<LookColor> fields{
        table::Required("name", &LookColor::name),
        table::Required("color", &LookColor::color),
    };
    return fields;
}

void LookColor::CheckTable(const std::vector<LookColor>& all, const JsonEntry& root) {
    std::set<std::string> seen;
    for (const LookColor& entry : all) {
        // Look stores colours with emplace, which would silently keep the first of two entries
        // with one name.
        if (!seen.insert(entry.name).second) {
            root.Fail(std::string(kArrayField), "names the colour \"" + entry.name + "\" twice");
        }
    }
}
