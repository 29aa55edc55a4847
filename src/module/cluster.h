// Whether the module runs on a node of a failover cluster.
#pragma once

#include "platform/library.h"

namespace pcl5e {

// Nothing that is printed depends on the answer; the trace shows it to whoever looks into a clustered spooler.
class ClusterProbe {
public:
    ClusterProbe();

private:
    bool m_bClusterCapableOS;
    platform::Library m_hClusApi;
    [[maybe_unused]] bool m_bClusterServer;
};

}  // namespace pcl5e
