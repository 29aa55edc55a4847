// A long job costs no more for each page than a short one, in time or in memory.
#include "bench/ratio.h"
#include "standin/sample/sample.h"
#include "tests/harness/heap/heap_meter.h"

namespace pcl5e::bench {
namespace {

struct JobCost {
    double secondsPerPage = 0;
    size_t heapBetweenPages = 0;
    size_t peakHeap = 0;
};

// The sample's pages in turn. Each asks the host for its fonts anew, as the pages of a long document do.
JobCost PrintMixedJob(size_t pageCount) {
    JobCost cost;
    test::Heap() = {};
    SpoolingDevice host;
    standin::SetUpSampleJob(host);
    const auto module = test::CreateMeteredPdl();
    standin::Job job(host, *module);

    job.StartDoc();
    for (size_t page = 0; page < pageCount; ++page) {
        job.StartPage();
        standin::kSamplePages[page % std::size(standin::kSamplePages)](job);
        job.EndPage();
        cost.heapBetweenPages = std::max(cost.heapBetweenPages, test::Heap().bytesHeld);
    }
    job.EndDoc();
    cost.secondsPerPage = test::Heap().timeSpent.count() / static_cast<double>(pageCount);
    cost.peakHeap = test::Heap().mostBytesHeld;
    return cost;
}

void LongJob(benchmark::State& state) {
    constexpr size_t kHeapLimit = 4'000'000;
    JobCost longJob;
    JobCost shortJob;
    ReportRatio(
        state, 1.2, [&] { return (longJob = PrintMixedJob(1000)).secondsPerPage; },
        [&] { return (shortJob = PrintMixedJob(10)).secondsPerPage; });

    state.counters["heap_10_pages"] = static_cast<double>(shortJob.heapBetweenPages);
    state.counters["heap_1000_pages"] = static_cast<double>(longJob.heapBetweenPages);
    state.counters["heap_with_image_in_hand"] = static_cast<double>(longJob.peakHeap);
    if (longJob.heapBetweenPages >= kHeapLimit || longJob.heapBetweenPages > shortJob.heapBetweenPages) {
        state.SetLabel("MISSED: heap");
    }
}
BENCHMARK(LongJob)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pcl5e::bench
