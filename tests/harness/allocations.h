// Counts heap allocations, for the paths that must make none. It listens to AddressSanitizer, which the native tests
// run under.
#pragma once

#include <sanitizer/allocator_interface.h>

#include <cstddef>

namespace pcl5e::test {

inline std::size_t AllocationsSoFar() {
    static std::size_t count = 0;
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    return count;
}

template <class Action>
std::size_t AllocationsOf(Action action) {
    const std::size_t before = AllocationsSoFar();
    action();
    return AllocationsSoFar() - before;
}

}  // namespace pcl5e::test
