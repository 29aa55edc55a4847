// What the pages for figures and for images share.
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/stream_reader.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {

struct DrawingPage : TestJob {
    ~DrawingPage() { EXPECT_EQ(host.engine.drawsOpen, 0); }

    Stream TakeStream() {
        Stream stream = ReadFragment(TakeBytes());
        EXPECT_EQ(stream.error, "");
        return stream;
    }
};

}  // namespace pcl5e::test
