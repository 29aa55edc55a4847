// The system-information block of a host that gives no record for it.
#include <gmock/gmock.h>

#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

TEST(SystemInfo, WithoutItsRecordTheBlockIsLeftOutAndTheHeaderGoesOn) {
    LineRig r;
    r.job.dwJobFlags = 1U << 24;
    EXPECT_THAT(r.Lines(&CPDLInit::SendPJLJobHeader), testing::HasSubstr("OSVERSION="));
    r.settings.systemInfo.reset();
    const std::string header = r.Lines(&CPDLInit::SendPJLJobHeader);
    EXPECT_THAT(header, testing::Not(testing::HasSubstr("OSVERSION=")));
    EXPECT_THAT(header, testing::HasSubstr("@PJL ENTER LANGUAGE=PCL"));
}

}  // namespace
}  // namespace pcl5e::test
