// The probe for a cluster server.
#include "module/cluster.h"

#include "platform/system.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr const char* kEntryPoints[] = {
    "OpenCluster",
    "GetClusterInformation",
    "CloseCluster",
    "OpenClusterResource",
    "CloseClusterResource",
    "GetClusterResourceKey",
    "ClusterRegOpenKey",
    "ClusterRegQueryValue",
    "ClusterRegCloseKey",
    "ClusterEnum",
    "ClusterOpenEnum",
    "ClusterCloseEnum",
    "ClusterResourceControl",
};

bool IsClusterCapableOS() {
    const platform::SystemVersion version = platform::GetSystemVersion();
    return version.isNt && (version.major >= 6 || (version.major == 5 && version.minor == 2));
}

platform::Library LoadClusterApi() {
    auto library = platform::Library::FromSystemDirectory(u"ClusApi.dll");
    for (const char* name : kEntryPoints) {
        if (!library.Find<void()>(name)) return {};
    }
    return library;
}

bool IsClusterServer(const platform::Library& clusterApi) {
    void* cluster = clusterApi.Find<void*(const char16_t*)>("OpenCluster")(nullptr);
    if (!cluster) return false;
    DebugTrace("It is a cluster server\n");
    clusterApi.Find<i32(void*)>("CloseCluster")(cluster);
    return true;
}

}  // namespace

ClusterProbe::ClusterProbe()
    : m_bClusterCapableOS(IsClusterCapableOS()),
      m_hClusApi(m_bClusterCapableOS ? LoadClusterApi() : platform::Library()),
      m_bClusterServer(m_hClusApi && IsClusterServer(m_hClusApi)) {}

}  // namespace pcl5e
