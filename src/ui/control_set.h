// The module's control set. It adds no control to the driver's user interface; it only resets the module's options.
#pragma once

#include "host/api_ctrl_set.h"

namespace pcl5e {

class CDud5AControlSet final : public CApiCtrlSetCollection {
public:
    void* Destroy(u32 flags) override;
    void SetId(u32 id) override { m_dwId = id; }
    u32 GetId() override { return m_dwId; }
    // Acts only when the printer language that the user has selected is this set's.
    void ResetOptionWord(CApiHostSettings* settings) override;

    u32 Reserved3(u32) override { return 0; }
    void Reserved4(uptr) override {}
    uptr Reserved5(u32, u32) override { return 0; }
    uptr Reserved6() override { return 0; }
    void Reserved7(uptr) override {}
    uptr Reserved8() override { return 0; }
    void Reserved9(uptr) override {}
    void Reserved10(uptr) override {}
    void Reserved12(uptr) override {}
    void Reserved13(u32) override {}
    void Reserved14() override {}
    void Reserved15() override {}
    void Reserved16(uptr) override {}
    void Reserved17(uptr, uptr, uptr) override {}
    void Reserved18() override {}
    uptr Reserved19() override { return 0; }

private:
    u32 m_dwId = 0;
};

}  // namespace pcl5e
