// Fails each allocation of a job in turn. The process forks at every one, so that the job is printed only once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "standin/sample/sample.h"
#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/heap/heap_meter.h"

namespace pcl5e::test {
namespace {

// Prints a job once while a hook on the metered heap forks at its allocations. In the child that
// allocation fails, and the child checks that the error came through and that nothing leaked or
// changed, then reports by its exit code. The parent lets the allocation succeed, prints on and
// collects the children. Heap, host and module state are thus copied by the fork, and no child
// disturbs another.
class AllocationFailure : public testing::Test {
protected:
    AllocationFailure() { standin::SetUpSampleJob(host); }
    // Removes the hook, which holds a pointer to this fixture.
    ~AllocationFailure() override { Heap() = {}; }

    // Answers the drawing operations that the job used.
    std::set<std::string> FailEachAllocationOf(void (*print)(standin::Job&));

    standin::Device host;

private:
    bool ForkToFail();
    void CollectChild();
    const char* Damage(const JobSettings& before) const;

    std::map<pid_t, size_t> m_children;  // with the allocation that each fails
    bool m_isChild = false;
};

bool AllocationFailure::ForkToFail() {
    constexpr size_t kMostChildren = 4;
    // A child fails one allocation and no more, so its cleanup can allocate. After a first failure
    // the parent stops forking.
    if (m_isChild || HasFailure()) return false;
    if (m_children.size() == kMostChildren) CollectChild();
    const pid_t child = fork();
    // fork returns 0 in the child, so the same call answers true there and false in the parent.
    m_isChild = child == 0;
    m_children[child] = Heap().allocations;
    return m_isChild;
}

void AllocationFailure::CollectChild() {
    // Starts nonzero, so that a wait that fails does not pass for success. A child killed by a
    // signal gives a nonzero status too.
    int status = -1;
    const pid_t child = wait(&status);
    EXPECT_EQ(status, 0) << "when allocation " << m_children[child] << " failed";
    m_children.erase(child);
}

// Names the first damage found, or gives null if there is none. The module must be gone by then,
// or its own memory would count as leaked.
const char* AllocationFailure::Damage(const JobSettings& before) const {
    if (Heap().bytesHeld != 0) return "memory leaked";
    if (std::memcmp(&before, &host.settings.job, sizeof before) != 0) return "the job settings changed";
    if (!host.createdSurfaces.empty() || !host.createdPens.empty()) return "a host object leaked";
    if (host.engine.TempSurfacesInUse() != 0) return "a temporary surface leaked";
    if (host.engine.drawsOpen != 0 || host.savedStates != 0) return "a bracket of host calls stayed open";
    for (const auto& [name, library] : Machine().systemLibraries) {
        if (library.timesLoaded != library.timesReleased) return "a library stayed loaded";
    }
    return nullptr;
}

std::set<std::string> AllocationFailure::FailEachAllocationOf(void (*print)(standin::Job&)) {
    JobSettings before;
    // Copies raw bytes, padding included, because Damage compares with memcmp.
    std::memcpy(&before, &host.settings.job, sizeof before);
    Heap().fails = [this] { return ForkToFail(); };

    // Declared outside the try so that the handler can still ask it about its blocks. It is null
    // if creating it was what failed.
    std::unique_ptr<MeteredPdl> module;
    // Holds unless a bad_alloc arrives below, so a child whose job ends normally reports an error.
    const char* damage = "the failure was swallowed";
    try {
        module = CreateMeteredPdl();
        standin::Job job(host, *module);
        print(job);
    } catch (const std::bad_alloc&) {
        // The job has been destroyed by now, as it was local to the try block.
        damage = module && module->failureChangedBlock ? "a drawing block or its path changed" : nullptr;
    }
    std::set<std::string> operations = module ? module->operationsUsed : std::set<std::string>();
    module.reset();
    if (m_isChild) {
        if (!damage) damage = Damage(before);
        if (damage) std::fprintf(stderr, "%s\n", damage);
        // Leaves at once, without exit handlers, so that the child does not run on into the
        // remaining tests.
        _exit(damage ? 1 : 0);
    }

    while (!m_children.empty()) CollectChild();
    // Guards against passing because the hook was never reached.
    EXPECT_GT(Heap().allocations, 0U);
    EXPECT_STREQ(Damage(before), nullptr);
    return operations;
}

TEST_F(AllocationFailure, AnywhereInTheSampleJobLeaksNothingAndLeavesTheHostAsItWas) {
    InstallIpHelper({{192, 168, 0, 7}});
    const auto operations = FailEachAllocationOf(standin::PrintSampleJob);
    EXPECT_EQ(operations.size(), 10U) << "the sample job uses all nine drawing operations, and text";
}

TEST_F(AllocationFailure, AnywhereInASplitJobOfEitherFamilyLeaksNothing) {
    JobSettings& settings = host.settings.job;
    settings.wDuplex = 0b110;  // manual, with the guide page
    settings.bForcePortrait = 1;
    settings.dwJobStorage = 1U << 20 | static_cast<u32>(StorageMode::PrivatePrint);
    host.settings.model.dwModelFlags4 |= 1U << 17;
    host.settings.driver.bUserLogin = 1;
    host.pageEntries = {{1, 0}, {2, 1U << 5 | 1U << 4}};
    // Captures nothing, as the parameter is a plain function pointer, and reaches the settings
    // through the job.
    FailEachAllocationOf([](standin::Job& job) {
        job.StartDoc();
        for (const u32 family : {0U, 1U << 14}) {
            // The first page leaves the flags as they are. The second adds bit 14, so one document
            // has a page of both kinds.
            job.device.settings.model.dwModelFlags0 |= family;
            job.StartPage();
            job.EndPage();
        }
        job.EndDoc();
    });
}

}  // namespace
}  // namespace pcl5e::test
