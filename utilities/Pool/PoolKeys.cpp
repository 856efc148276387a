/*
 * Counts up from 1, so the first pool gets key 1.
 */
#include "utilities/Pool/PoolKeys.h"

uint64_t PoolKeys::Next() {
    static uint64_t last = 0;
    return ++last;
}
