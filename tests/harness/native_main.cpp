// Runs the native tests, each on a new fake machine.
#include <gmock/gmock.h>

#include "tests/harness/fake_platform/fake_platform.h"

namespace {

class NewMachineForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { pcl5e::test::ResetMachine(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NewMachineForEachTest);
    return RUN_ALL_TESTS();
}
