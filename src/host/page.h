// What the host says about the pages of a document.
#pragma once

#include "host/host_object.h"
#include "support/bits.h"

namespace pcl5e {

// The only record that crosses the boundary by value.
struct PageEntry {
    u32 number;
    u32 flags;

    bool IsLastPage() const { return Bit(flags, 4); }
    bool StartsNewJob() const { return Bit(flags, 5); }
    bool DeclinesGuidePage() const { return Bit(flags, 8) && number == 1; }
};
HOST_OFFSET(PageEntry, number, 0);
HOST_OFFSET(PageEntry, flags, 4);

// The page being set up or ended.
struct PageInfo {
    u32 dwPageFlags;
    u16 wPageStapleCount;

    bool EjectsSheet() const { return Bit(dwPageFlags, 0); }
    bool AnnouncesPageStart() const { return Bit(dwPageFlags, 1); }
    u32 OrientationCode() const { return Bits(dwPageFlags, 4, 7); }
};
HOST_OFFSET(PageInfo, dwPageFlags, 0);
HOST_OFFSET(PageInfo, wPageStapleCount, 4);

class CApiHostPageLayout : public HostObject {
public:
    using HostObject::HostObject;

    bool IsActive() { return At<9, bool>(); }
    bool IsFlagA() { return At<16, bool>(); }
    bool IsFlagB() { return At<17, bool>(); }

    // Provisional position, not yet agreed with the driver core.
    u32 GetSizePair() { return At<18, u32>(); }
};

}  // namespace pcl5e
