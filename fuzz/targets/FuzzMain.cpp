// One libFuzzer program per target: HH_FUZZ_TARGET names the function of FuzzTargets.h.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::HH_FUZZ_TARGET(data, size);
    return 0;
}
