// The code of the account that the printer charges the job to, in the two forms that the models take.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/hand_over.h"
#include "pjl/pjl_line.h"

namespace pcl5e {
namespace {

constexpr const char* kHandedCode = "QdJobAccountClient";

constexpr size_t kMaxCode = 15;
constexpr size_t kMaxUnquotedStoredCode = 7;

// A code that is too long counts as absent: cut, it would name somebody else's account.
std::optional<std::string> CodeOf(std::span<const u8> value, size_t maxBytes) {
    std::string code = TextOfValue(value);
    if (value.empty() || code.size() > maxBytes) return std::nullopt;
    return code;
}

bool IsUseJobAccountClient(const CPDLInit& init, CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    return driver && driver->HasJobAccounting() && !init.GetJobAccountID(device, "QdUseJobAccountClient").empty();
}

// The settings of a job that carries an accounting line, whichever form the model takes; null for any other.
const DriverSettings* AccountedDriver(const CPDLInit& init, CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    if (!driver || !driver->HasJobAccounting()) return nullptr;
    return !TextOf(driver->szAccountCode).empty() || IsUseJobAccountClient(init, device) ? driver : nullptr;
}

std::string TakeAccountCode(const CPDLInit& init, CApiHostDevice& device, const DriverSettings& driver, bool quoted) {
    const std::string ownCode(TextOf(driver.szAccountCode));
    std::optional<std::string> code;
    bool asksPrinterData = true;
    if (IsClientJob(device)) {
        code = CodeOf(init.GetJobAccountID(device, kHandedCode), kMaxCode);
        asksPrinterData = !code && quoted && RunsInSandboxedBrowser() && !IsUseJobAccountClient(init, device);
        CPDLInit::DeleteUserRegValue(kHandOverKey, kClientPrinterName);
    }
    if (asksPrinterData && driver.bAccountFromHost != 0) {
        code = CodeOf(ReadPrinterData(device, kHandedCode), quoted ? kMaxCode : kMaxUnquotedStoredCode);
    }
    return code.value_or(ownCode);
}

}  // namespace

// The two forms ask for the model data through different doors.
void CPDLInit::SendPJL_SETKJOBMANAGERCODE(CApiHostDevice& device) const {
    const DriverSettings* driver = AccountedDriver(*this, device);
    if (!driver) return;
    const MdBase* model = ModelRecordOf(device);
    if (!model || !model->QuotesAccountCode() || !model->TakesJobAccounting()) return;
    PjlWriter(device).Quoted("KJOBMANAGERCODE", TakeAccountCode(*this, device, *driver, true));
}

void CPDLInit::SendPJL_SETMJOBMANAGERCODE(CApiHostDevice& device) const {
    const DriverSettings* driver = AccountedDriver(*this, device);
    if (!driver) return;
    // The unquoted form asks for the model data through the other door.
    const MdBase* model = CurrentModelOf(device);
    if (!model || model->QuotesAccountCode()) return;
    PjlWriter(device).Set("MJOBMANAGERCODE", TakeAccountCode(*this, device, *driver, false), PjlEnd::CrLf);
}

}  // namespace pcl5e
