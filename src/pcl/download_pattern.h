// A user-defined fill pattern, as the pattern cache remembers it.
#pragma once

#include <vector>

#include "platform/types.h"

namespace pcl5e {

struct PatternFormat {
    u16 width = 0;  // in dots
    u16 height = 0;
    u16 xResolution = 0;
    u16 yResolution = 0;
    bool operator==(const PatternFormat&) const = default;
};

struct PatternHeader {
    u16 logicalId = 0;
    PatternFormat format;
};

struct CDownloadPattern {
    // What the pattern counts against the printer's memory.
    u32 Size() const {
        constexpr size_t kOverhead = 26;
        return static_cast<u32>(m_Rows.size() + kOverhead);
    }

    PatternHeader m_Header;
    std::vector<u8> m_Rows;  // whole bytes each, the leftmost dot in the highest bit, a set bit for ink
    u32 m_dwHash = 0;
    u16 m_wPrinterId = 0;
    u64 m_nStamp = 0;
};

}  // namespace pcl5e
