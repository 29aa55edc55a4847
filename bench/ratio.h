// Every figure is a ratio of two costs measured in one run, so that it says the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "standin/device.h"

namespace pcl5e::bench {

// Hands the job's bytes on as a spooler would, without keeping them.
class SpoolingDevice : public standin::Device {
protected:
    void Append(const void* data, u32 size) override {
        constexpr size_t kSpoolBlock = 64 * 1024;
        if (output.size() > kSpoolBlock) output.clear();
        Device::Append(data, size);
    }
};

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes both costs in turn and reports the ratio of the lowest of each, which is the least disturbed by other load.
// `measured` and `reference` each answer one cost; a ratio above `limit` is labelled as missed.
template <class Measured, class Reference>
void ReportRatio(benchmark::State& state, double limit, Measured measured, Reference reference) {
    double lowestMeasured = std::numeric_limits<double>::max();
    double lowestReference = lowestMeasured;
    for (auto iteration : state) {
        lowestMeasured = std::min<double>(lowestMeasured, measured());
        lowestReference = std::min<double>(lowestReference, reference());
    }
    const double ratio = lowestMeasured / lowestReference;
    state.counters["measured"] = lowestMeasured;
    state.counters["reference"] = lowestReference;
    state.counters["ratio"] = ratio;
    state.counters["limit"] = limit;
    state.SetLabel(ratio <= limit ? "ok" : "MISSED");
}

}  // namespace pcl5e::bench
