/*
 * Describes how one JSON entry becomes a TeleportLocation: a list pairing keys with members,
 * followed by a check of the numeric limits. The scene references have no entry here.
 */
#include "game/Maps/TeleportLocation.h"

#include "engine/data/JsonEntry.h"

const TableFields<TeleportLocation>& TeleportLocation::Fields() {
    using T = TeleportLocation;
    // Built once, on the first call, and shared afterwards. Keys need not match member names:
    // "m_cupPos" fills m_cupPoint, because the member m_cupPos is the scene Transform; the egg,
    // pet, wing and skin positions are likewise read into the Points members.
    static const TableFields<T> fields{
        table::Optional("m_locationName", &T::m_locationName),
        table::Required("m_cupsRequired", &T::m_cupsRequired),
        table::Optional("m_isUnlocked", &T::m_isUnlocked),
        table::Required("m_climbMultiplier", &T::m_climbMultiplier),
        table::Optional("m_moneyMultiplier", &T::m_moneyMultiplier),
        table::Optional("m_cupMultiplier", &T::m_cupMultiplier),
        table::Required("m_name", &T::m_name),
        table::Optional("m_teleportSprite", &T::m_teleportSprite),
        table::Optional("m_towerSprite", &T::m_towerSprite),
        table::Optional("m_look", &T::m_look),
        table::Optional("m_cupPos", &T::m_cupPoint),
        table::Optional("m_eggPos", &T::m_eggPoints),
        table::Optional("m_petPos", &T::m_petPoints),
        table::Optional("m_wingPos", &T::m_wingPoints),
        table::Optional("m_skinPos", &T::m_skinPoints),
        table::Optional("m_petIds", &T::m_petIds),
        table::Optional("m_wingsIds", &T::m_wingsIds),
        table::Optional("m_skinIds", &T::m_skinIds),
        table::Check<T>([](const T& map, const JsonEntry& entry) {
            // Written as a negated comparison so that NaN fails too; "<= 0" would let it through.
            // A factor of 0.5 passes, 0 does not.
            if (!(map.m_climbMultiplier > 0.0f)) {
                entry.Fail("m_climbMultiplier", "must be above 0");
            }
            if (map.m_cupsRequired < 0) {
                entry.Fail("m_cupsRequired", "must not be negative");
            }
            if (!(map.m_moneyMultiplier > 0.0f)) {
                entry.Fail("m_moneyMultiplier", "must be above 0");
            }
            // Unlike the two float factors, 0 is accepted here, and a cup on such a map pays
            // nothing.
            if (map.m_cupMultiplier < 0) {
                entry.Fail("m_cupMultiplier", "must not be negative");
            }
        }),
    };
    return fields;
}
