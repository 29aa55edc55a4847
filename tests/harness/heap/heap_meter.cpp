// Operator new with a label on every block: its size, when it is the module's.
#include "tests/harness/heap/heap_meter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace pcl5e::test {
namespace {

// Replaces the global operator new and delete so that each block carries a Label in front of the
// memory handed out. Allocate counts a block when the module is the side running, and notes its
// size in the label; Release reads the label to undo that, whichever side frees the block. The
// label's alignment keeps the memory behind it aligned for ordinary types.
struct alignas(std::max_align_t) Label {
    size_t moduleBytes;
};

void* Allocate(size_t size) {
    const bool isModules = standin::g_running == standin::Side::Module;
    if (isModules) {
        // The fails callback may allocate memory itself. Without the switch to Host, that would
        // come back here as the module's and ask the callback again.
        const ScopedValue side(standin::g_running, standin::Side::Host);
        ModuleHeap& heap = Heap();
        // Comes before the counters, so a refused allocation is not counted.
        if (heap.fails && heap.fails()) throw std::bad_alloc();
        ++heap.allocations;
        heap.bytesHeld += size;
        heap.mostBytesHeld = std::max(heap.mostBytesHeld, heap.bytesHeld);
    }
    void* block = std::malloc(sizeof(Label) + size);
    if (!block) throw std::bad_alloc();
    return new (block) Label{isModules ? size : 0} + 1;
}

void Release(void* memory) {
    if (!memory) return;
    Label* label = static_cast<Label*>(memory) - 1;
    if (label->moduleBytes != 0) Heap().bytesHeld -= label->moduleBytes;
    std::free(label);
}

}  // namespace

ModuleHeap& Heap() {
    static ModuleHeap heap;
    return heap;
}

}  // namespace pcl5e::test

// All the forms, since AddressSanitizer brings its own of each.
// clang-format off
void* operator new(size_t size) { return pcl5e::test::Allocate(size); }
void* operator new[](size_t size) { return pcl5e::test::Allocate(size); }
// The handler around the whole body turns a refusal into null, as the nothrow form has to.
void* operator new(size_t size, const std::nothrow_t&) noexcept try { return pcl5e::test::Allocate(size); } catch (...) { return nullptr; }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { pcl5e::test::Release(memory); }
void operator delete[](void* memory) noexcept { pcl5e::test::Release(memory); }
void operator delete(void* memory, size_t) noexcept { pcl5e::test::Release(memory); }
void operator delete[](void* memory, size_t) noexcept { pcl5e::test::Release(memory); }
// clang-format on
