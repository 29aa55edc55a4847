// The entry point of every fuzz target.
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pcl5e::test::Input input(data, size);
    pcl5e::test::Run(input);
    return 0;
}
