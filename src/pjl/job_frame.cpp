// The lines that open and close a job in both device families: its name, duplex, the time-out and the ready message
// that the panel shows meanwhile.
#include <bit>

#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/name_text.h"

namespace pcl5e {
namespace {

constexpr i32 kTimeoutSeconds = 300;
constexpr size_t kMaxReadyMessageBytes = 259;

// Most panels cannot show a character of three or more UTF-8 bytes. The walk trusts each lead byte, and stops at a
// byte that cannot be one: such a text is not UTF-8.
bool HasNoLongUtf8Sequence(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const int leadingOnes = std::countl_one(static_cast<u8>(text[at]));
        if (leadingOnes == 1 || leadingOnes > 6) break;
        if (leadingOnes > 2) return false;
        at += std::max(leadingOnes, 1);
    }
    return true;
}

std::string_view LanguageWord(PdlId pdlId) {
    switch (pdlId) {
        case PdlId::None: return "PCLXL";
        case PdlId::Vpdl: return "VPDL";
        case PdlId::Pdf: return "PDF";
        case PdlId::Oakt: return "OAKT";
        case PdlId::PclOl: return "PCLOL";
        case PdlId::ColorPcl:
        case PdlId::Pcl: break;
    }
    return "PCL";
}

void SendPJL_SETDUPLEX(CApiHostDevice& device) {
    const PclDuplex mode = CPDLInit::GetPclDuplexMode(device);
    PjlWriter pjl(device);
    pjl.Switch("DUPLEX", mode != PclDuplex::Simplex);
    if (mode != PclDuplex::Simplex) pjl.Set("BINDING", mode == PclDuplex::LongEdge ? "LONGEDGE" : "SHORTEDGE");
}

void SendPJL_SETTIMEOUT(CApiHostDevice& device) {
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (model.OmitsTimeout() || model.VariantCode() == ModelVariant::NoTimeout) return;
    PjlWriter(device).Set("TIMEOUT", kTimeoutSeconds);
}

std::optional<std::string> JobBracketName(CPDLInit& init, CApiHostDevice& device) {
    // Composed even where it is not sent, since composing it counts the job.
    const std::string& name = init.ModifyJobName(device);
    if (OrBlank(ModelRecordOf(device)).VariantCode() == ModelVariant::NoJobLines) return std::nullopt;
    return init.JobNameForLine(device, name, CPDLInit::TakesUtf8Names(device));
}

void SendPJL_JOB(CPDLInit& init, CApiHostDevice& device) {
    if (const auto name = JobBracketName(init, device)) PjlWriter(device).QuotedCommand("JOB NAME", *name);
}

void SendPJL_RDYMSG(CPDLInit& init, CApiHostDevice& device) {
    const MdBase& model = OrBlank(ModelRecordOf(device));
    const DriverSettings* driver = DriverOf(device);
    if (!driver || !driver->WantsReadyMessage() || model.OmitsReadyMessage()) return;

    std::string text;
    switch (driver->ReadyMessageText()) {
        case ReadyMessage::UserName: text = CPDLInit::PanelUserName(device); break;
        case ReadyMessage::DisplayText: text = TextOf(driver->szDisplayText); break;
        default: text = init.ModifyJobName(device); break;
    }
    text = CutName(text, kMaxReadyMessageBytes);
    if (model.SkipsReadyMessageUtf8Test() || HasNoLongUtf8Sequence(text)) {
        PjlWriter(device).QuotedCommand("RDYMSG DISPLAY", text);
    }
}

}  // namespace

void CPDLInit::SendUEL(CApiHostDevice& device) {
    PjlWriter(device).Uel();
}

void CPDLInit::SendJobOpening(CApiHostDevice& device) {
    NotifyFeaturePlugins(device, JobEvent::JobStart, kWholeJob);
    SendVerbalineSEM6(device);
    SendUEL(device);

    // The status receiver is named twice: for the reports switched on before the job, and again within it.
    const bool statusReturn = OrBlank(CurrentJobOf(device)).WantsStatusReturn();
    const auto sendStatusReceiver = [&] {
        SendPJL_SETKSENDADDR(device);
        SendPJL_SETKSENDPORT(device);
        SendPJL_SETKLOCKKEY(device);
    };
    SendPJL_OPMSG(device);
    if (statusReturn) {
        sendStatusReceiver();
        SendPJL_USTATUSON(device);
    }
    SendPJL_JOB(*this, device);
    if (statusReturn) {
        SendPJL_SETSTATUSJOBNAME(device);
        sendStatusReceiver();
    }

    if (IsPcl5()) SendPJL_SETDUPLEX(device);
    SendPJL_SETTIMEOUT(device);
    SendPJL_RDYMSG(*this, device);
}

void CPDLInit::SendPJL_EOJ(CApiHostDevice& device) {
    const auto name = JobBracketName(*this, device);
    if (!name) return;
    PjlWriter pjl(device);
    pjl.QuotedCommand("EOJ NAME", *name);
    if (!OrBlank(ModelRecordOf(device)).OmitsReadyMessage()) pjl.QuotedCommand("RDYMSG DISPLAY", "");
}

void CPDLInit::SendPJL_ENTERLANGUAGE(CApiHostDevice& device) const {
    // Without job settings no language has been chosen. The job preamble writes no header then.
    PjlWriter(device).Command("ENTER LANGUAGE", LanguageWord(JobSettingsOf(device) ? m_nPdlId : PdlId::None));
}

}  // namespace pcl5e
