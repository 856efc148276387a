#pragma once
// The key of one stack in the bag: a pet kind of the catalogue (by identity) and a level.

#include <cstddef>
#include <functional>

struct PetItem;

struct PetItemStruct {
    const PetItem* m_petItem = nullptr;
    int m_level = 0;

    bool operator==(const PetItemStruct&) const = default;
};

template <>
struct std::hash<PetItemStruct> {
    size_t operator()(const PetItemStruct& key) const noexcept {
        return std::hash<const PetItem*>()(key.m_petItem) * 31u + static_cast<size_t>(key.m_level);
    }
};
