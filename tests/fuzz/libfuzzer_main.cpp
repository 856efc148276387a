// The libFuzzer entry of one reader, chosen when the executable is built.

#include "tests/fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzTarget* const target = FindFuzzTarget(SKYTRUSS_FUZZ_TARGET);
    if (target == nullptr) {
        std::abort();
    }
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
