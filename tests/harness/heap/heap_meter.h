// Meters what the module takes from the heap, apart from what the stand-in host takes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "host/drawing_params.h"
#include "host/text_params.h"
#include "module/pdl_pcl5e.h"
#include "standin/function_table.h"
#include "standin/path.h"

namespace pcl5e::test {

struct ModuleHeap {
    size_t allocations = 0;
    size_t bytesHeld = 0;
    size_t mostBytesHeld = 0;
    // In the module's operations, with what they ask of the host.
    std::chrono::duration<double> timeSpent{};
    // Asked before each allocation; true makes it fail.
    std::function<bool()> fails;
};
ModuleHeap& Heap();

template <class Work>
auto AsModule(Work work) {
    const ScopedValue side(standin::g_running, standin::Side::Module);
    const auto start = std::chrono::steady_clock::now();
    auto result = work();
    Heap().timeSpent += std::chrono::steady_clock::now() - start;
    return result;
}

// A drawing block as it stands, with the path that it points at.
template <class Params>
std::string Snapshot(Params params) {
    std::string bytes;
    if constexpr (requires { params.rcBounds; }) {
        params.rcBounds = {};  // The host's own engine fills it in.
        if (params.pPath) {
            for (const u32 word : static_cast<standin::Path*>(params.pPath)->Words())
                bytes += std::to_string(word) + ' ';
        }
    }
    return bytes.append(reinterpret_cast<const char*>(&params), sizeof params);
}

// A PDL object whose work counts as the module's.
class MeteredPdl : public CPdlPcl5e {
public:
    // clang-format off
    u32 EmitStartDoc(u32 a) override { return AsModule([&] { return CPdlPcl5e::EmitStartDoc(a); }); }
    u32 EmitStartPage(u32 a, PageEntry e) override { return AsModule([&] { return CPdlPcl5e::EmitStartPage(a, e); }); }
    u32 EmitEndPage(u32 a, HostBool b) override { return AsModule([&] { return CPdlPcl5e::EmitEndPage(a, b); }); }
    u32 EmitEndDoc(u32 a) override { return AsModule([&] { return CPdlPcl5e::EmitEndDoc(a); }); }
#define METERED(Emit, Params) \
    u32 Emit(u32 a, Params* p) override { return Draw(#Emit, *p, [&] { return CPdlPcl5e::Emit(a, p); }); }
    // clang-format on
    METERED(EmitTextOut, TextOutParams)
    METERED(EmitStretchBlt, StretchBltParams)
    METERED(EmitBitBlt, BitBltParams)
    METERED(EmitPatBlt, PatBltParams)
    METERED(EmitLineTo, LineToParams)
    METERED(EmitFillRect, FillRectParams)
    METERED(EmitFillPath, FillPathParams)
    METERED(EmitStrokePath, StrokePathParams)
    METERED(EmitStrokeAndFillPath, StrokeFillPathParams)
    METERED(EmitScanLines, ScanLinesParams)
#undef METERED

    std::set<std::string> operationsUsed;
    bool failureChangedBlock = false;

private:
    template <class Params, class Work>
    u32 Draw(const char* operation, const Params& params, Work work) {
        if (!Heap().fails) return AsModule(work);
        operationsUsed.insert(operation);
        const std::string before = Snapshot(params);
        try {
            return AsModule(work);
        } catch (const std::bad_alloc&) {
            failureChangedBlock = Snapshot(params) != before;
            throw;
        }
    }
};

inline std::unique_ptr<MeteredPdl> CreateMeteredPdl() {
    return AsModule([] { return std::make_unique<MeteredPdl>(); });
}

}  // namespace pcl5e::test
