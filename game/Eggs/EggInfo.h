#pragma once
// One egg stand of a map: the coins one hatch of that egg costs.

#include <cstdint>

struct EggInfo {
    int64_t m_price = 0;
};
