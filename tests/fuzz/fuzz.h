// What the fuzz targets share. A failure is a crash, a hang, a leak, or a stream that the stream reader refuses.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/stream_reader.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {

using Input = FuzzedDataProvider;

inline void Require(bool holds, const std::string& otherwise) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", otherwise.c_str());
    std::abort();
}

// One run of the target, which each target defines; fuzz_entry.cpp hands it the fuzzer's bytes.
void Run(Input& input);

inline Stream RequireWellFormed(const std::string& job) {
    Stream stream = ReadJob(job);
    Require(stream.error.empty(), stream.error);
    return stream;
}

}  // namespace pcl5e::test
