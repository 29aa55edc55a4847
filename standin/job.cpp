// The parts of a job that need a block built for them.
#include "standin/job.h"

#include <cstring>

namespace pcl5e::standin {

void Job::PassThrough(std::string_view data, u32 flags) {
    PassThroughParams head{};
    head.dwFlags = flags;
    head.dwLength = static_cast<u32>(data.size());

    std::vector<char> block(offsetof(PassThroughParams, data));
    std::memcpy(block.data(), &head, block.size());
    block.insert(block.end(), data.begin(), data.end());
    pdl.Emitpassthrough(kHostArg, reinterpret_cast<const PassThroughParams*>(block.data()));
}

}  // namespace pcl5e::standin
