// The e-mail address to which the printer reports the end of the job, and the switch that goes with it.
#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/hand_over.h"
#include "pjl/pjl_line.h"
#include "support/name_text.h"

namespace pcl5e {
namespace {

constexpr const char* kHandedAddress = "QdJobEmailClient";

constexpr size_t kMaxAddress = 131;
constexpr size_t kMaxLongAddress = 259;

}  // namespace

void CPDLInit::SendPJL_SETKJOBFINISHNOTICE(CApiHostDevice& device) {
    const MdBase* model = CurrentModelOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!model || !driver || driver->bJobFinishNotice == 0) return;

    const bool isLong = model->TakesLongNoticeAddress();
    std::string address = CopyString(isLong ? TextOf(driver->wszNoticeAddressAlt) : TextOf(driver->wszNoticeAddress));
    if (driver->bNoticeAddrFromUser != 0) {
        const std::vector<u8> handed = GetJobAccountID(device, kHandedAddress);
        if (!handed.empty()) address = TextOfValue(handed);
    } else if (driver->bNoticeAddrFromSettings != 0) {
        DeleteOneShotValue(device, kHandedAddress);
    }
    PjlWriter(device).Quoted("KJOBFINISHNOTICE", CutName(address, isLong ? kMaxLongAddress : kMaxAddress));
}

void CPDLInit::SendPJL_SETKJOBSUSPENDMODE(CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    if (driver && driver->bJobFinishNotice != 0 && driver->bJobSuspend != 0) {
        PjlWriter(device).Switch("KJOBSUSPENDMODE", true);
    }
}

}  // namespace pcl5e
