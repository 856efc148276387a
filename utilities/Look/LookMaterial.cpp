/*
 * Lists the fields of a material, checks the ranges within one record and the names across the
 * whole list. Whether the colour exists in the palette is not checked here, since that needs both
 * tables; Look does it when it joins them.
 */
#include "utilities/Look/LookMaterial.h"

#include <set>

const TableFields<LookMaterial>& LookMaterial::Fields() {
    static const TableFields<LookMaterial> fields{
        table::Required("name", &LookMaterial::name),
        table::Required("color", &LookMaterial::color),
        table::Optional("alpha", &LookMaterial::alpha),
        table::Optional("unlit", &LookMaterial::unlit),
        table::Optional("rim", &LookMaterial::rim),
        table::Optional("tileSize", &LookMaterial::tileSize),
        table::Check<LookMaterial>([](const LookMaterial& m, const JsonEntry& e) {
            // Both ends are allowed: 0 and 1 pass, 1.2 is refused.
            if (m.alpha < 0.0f || m.alpha > 1.0f) {
                e.Fail("alpha", "must be within 0 and 1");
            }
            // The default of 0 passes.
            if (m.tileSize < 0.0f) {
                e.Fail("tileSize", "must not be below 0");
            }
        }),
    };
    return fields;
}

void LookMaterial::CheckTable(const std::vector<LookMaterial>& all, const JsonEntry& root) {
    std::set<std::string> seen;
    for (const LookMaterial& entry : all) {
        if (!seen.insert(entry.name).second) {
            root.Fail(std::string(kArrayField), "names the material \"" + entry.name + "\" twice");
        }
    }
}
