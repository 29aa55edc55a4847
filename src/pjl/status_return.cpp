// The lines that have the printer report the job's progress to a receiver on the network, and the operator message.
#include <algorithm>

#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/machine_settings.h"
#include "pjl/pjl_line.h"
#include "support/name_text.h"

namespace pcl5e {
namespace {

constexpr u32 kDefaultPort = 9100;
constexpr size_t kMaxOperatorMessage = 32;
constexpr size_t kMaxStatusJobName = 79;

// The settings hold an address as four groups of three digits. The printer takes it with its leading zeros.
std::optional<std::string> DottedAddress(std::string_view digits) {
    constexpr size_t kGroup = 3;
    if (digits.size() != 4 * kGroup || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string address;
    for (size_t i = 0; i < digits.size(); i += kGroup) {
        const std::string_view group = digits.substr(i, kGroup);
        if (group > "255") return std::nullopt;
        address.append(i == 0 ? "" : ".").append(group);
    }
    return address;
}

}  // namespace

void CPDLInit::SendPJL_OPMSG(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const std::string_view message = TextOf(job->szOperatorMsg).substr(0, kMaxOperatorMessage);
    if (message.empty() || !std::all_of(message.begin(), message.end(), IsPanelCharacter)) return;
    PjlWriter(device).QuotedCommand("OPMSG DISPLAY", message);
}

void CPDLInit::SendPJL_SETKSENDADDR(CApiHostDevice& device) {
    if (!m_bStatusReturn) return;
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const std::optional<std::string> address = DottedAddress(TextOf(job->szSendAddr));
    // Without a receiver the rest of the group would have the printer report to nobody.
    m_bStatusReturn = address.has_value();
    if (address) PjlWriter(device).Quoted("KSENDADDR", *address);
}

void CPDLInit::SendPJL_SETKSENDPORT(CApiHostDevice& device) const {
    if (!m_bStatusReturn) return;
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const u32 port = job->dwSendPort != 0 ? job->dwSendPort : kDefaultPort;
    PjlWriter(device).Set("KSENDPORT", static_cast<i32>(port), PjlEnd::CrLf);
}

void CPDLInit::SendPJL_SETKLOCKKEY(CApiHostDevice& device) const {
    if (!m_bStatusReturn) return;
    const JobSettings* job = JobSettingsOf(device);
    if (!job || !job->WantsLockKey()) return;
    if (const std::string key = LockKey(); !key.empty()) PjlWriter(device).Set("KLOCKKEY", key);
}

void CPDLInit::SendPJL_USTATUSON(CApiHostDevice& device) const {
    if (!m_bStatusReturn) return;
    PjlWriter pjl(device);
    pjl.Command("USTATUS DEVICE", "KSENDON");
    pjl.Command("USTATUS KPAGESTAT", "KSENDON");
    pjl.Command("USTATUS JOB", "KSENDON");
}

void CPDLInit::SendPJL_SETSTATUSJOBNAME(CApiHostDevice& device) const {
    if (!m_bStatusReturn) return;
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    std::string name =
        job->HasCustomJobName() ? std::string(job->CustomJobName()) : ToAnsi(TextAt(device.GetDocumentName()));
    if (job->szJobNameOverride[0] != 0) name = TextOf(job->szJobNameOverride);
    PjlWriter(device).Quoted("JOBNAME", ValidatePJLString(name) ? CutName(name, kMaxStatusJobName) : "");
}

void CPDLInit::SendPJL_USTATUSOFF(CApiHostDevice& device) const {
    if (!m_bStatusReturn) return;
    const JobSettings* job = JobSettingsOf(device);
    if (!job || !job->WantsStatusReturn()) return;
    PjlWriter pjl(device);
    pjl.Command("USTATUS JOB", "KSENDOFF");
    pjl.Command("USTATUS KPAGESTAT", "KSENDOFF");
}

}  // namespace pcl5e
