// The interface of a set of controls in the driver's user interface: the order of its operations is the host's table.
#pragma once

#include "platform/types.h"

namespace pcl5e {

class CApiHostSettings;

class CApiCtrlSetCollection {
public:
    /*  0 */ virtual void* Destroy(u32 flags) = 0;
    /*  1 */ virtual void SetId(u32 id) = 0;
    /*  2 */ virtual u32 GetId() = 0;
    /*  3 */ virtual u32 Reserved3(u32) = 0;
    /*  4 */ virtual void Reserved4(uptr) = 0;
    /*  5 */ virtual uptr Reserved5(u32, u32) = 0;
    /*  6 */ virtual uptr Reserved6() = 0;
    /*  7 */ virtual void Reserved7(uptr) = 0;
    /*  8 */ virtual uptr Reserved8() = 0;
    /*  9 */ virtual void Reserved9(uptr) = 0;
    /* 10 */ virtual void Reserved10(uptr) = 0;
    /* 11 */ virtual void ResetOptionWord(CApiHostSettings* settings) = 0;
    /* 12 */ virtual void Reserved12(uptr) = 0;
    /* 13 */ virtual void Reserved13(u32) = 0;
    /* 14 */ virtual void Reserved14() = 0;
    /* 15 */ virtual void Reserved15() = 0;
    /* 16 */ virtual void Reserved16(uptr) = 0;
    /* 17 */ virtual void Reserved17(uptr, uptr, uptr) = 0;
    /* 18 */ virtual void Reserved18() = 0;
    /* 19 */ virtual uptr Reserved19() = 0;

protected:
    ~CApiCtrlSetCollection() = default;
};

}  // namespace pcl5e
