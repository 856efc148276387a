#pragma once
// Identity keys of pools: unique for the run, never reused.

#include <cstdint>

class PoolKeys {
public:
    static uint64_t Next();
};
