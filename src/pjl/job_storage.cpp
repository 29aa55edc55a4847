// The lines that have the printer hold the job, with its access code, its owner, its name and its copies.
#include "cmdlang/mailboxes.h"
#include "cmdlang/stored_job.h"
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/hand_over.h"
#include "pjl/machine_settings.h"
#include "pjl/pjl_line.h"
#include "pjl/scrambler.h"
#include "support/name_text.h"

namespace pcl5e {
namespace {

constexpr size_t kShortCodeLength = 4;
constexpr size_t kLongCodeLength = 32;

void SendPJL_HOLDPUBLIC(PjlWriter& pjl) {
    pjl.Set("HOLD", "ON");
    pjl.Set("HOLDTYPE", "PUBLIC");
}

void SendAccessCode(PjlWriter& pjl, std::string_view code) {
    pjl.Set("HOLDTYPE", "PRIVATE");
    pjl.Quoted("HOLDKEY", code);
}

void SendPJL_HOLDSTORE(PjlWriter& pjl, const JobSettings& job, std::string_view code) {
    pjl.Set("HOLD", "STORE");
    // A code that cannot be sent still makes the job a private one.
    if (job.StoresWithAccessCode() && !code.empty()) SendAccessCode(pjl, code);
}

void SendPJL_HOLDPRIVATE(PjlWriter& pjl, std::string_view code) {
    pjl.Set("HOLD", "ON");
    SendAccessCode(pjl, code);
}

void SendPJL_HOLDPROOF(PjlWriter& pjl) {
    pjl.Set("HOLD", "PROOF");
}

void SendDate(PjlWriter& pjl) {
    pjl.Quoted("KDATE", DateText(platform::LocalTime()));
}

// Such a job is called up later by a barcode, which the printer can add to its pages.
void SendCodeJob(CApiHostDevice& device, const JobSettings& job, std::string_view hold) {
    PjlWriter pjl(device);
    pjl.Set("HOLD", hold, PjlEnd::CrLf);
    pjl.Set("HOLDTYPE", "PUBLIC");
    const std::string_view pages = job.HasBarcodeOnAllPages() ? "ALL" : "FIRST";
    pjl.Set("KBARCODEOUTPUT", job.HasBarcode() ? pages : "OFF", PjlEnd::CrLf);
    if (job.HasBarcode()) pjl.Set("KBARCODEPOSITION", BarcodePlace(job, IsLandscapePage(device)), PjlEnd::CrLf);
    SendDate(pjl);
}

void SendPJL_HOLDTEMPORARY(CApiHostDevice& device, const JobSettings& job) {
    SendCodeJob(device, job, "KTEMPORARY");
}

void SendPJL_HOLDPERMANENT(CApiHostDevice& device, const JobSettings& job) {
    SendCodeJob(device, job, "KPERMANENT");
}

void SendPJL_HOLDVIRTUALMAILBOX(CApiHostDevice& device, JobSettings& job) {
    if (device.GetPlatformKind() == PlatformKind::Ansi && job.HasAnsiMailboxFlag()) {
        job.SelectMailbox(0);
        job.ClearAnsiMailboxFlag();
    }
    const std::vector<u32> bins = SelectedMailboxBins(device);
    PjlWriter pjl(device);
    pjl.Set("HOLD", "KVIRTUALMAILBOX", PjlEnd::CrLf);
    CPDLInit::SendPJL_SETQTY(device);
    if (!bins.empty()) pjl.Set("KVMBOUTBINSTART", bins.front(), PjlEnd::CrLf);
    for (const u32 bin : bins) pjl.Set("KVMBBIN", bin, PjlEnd::CrLf);
    SendDate(pjl);
}

std::string TakeAccessCode(const CPDLInit& init, CApiHostDevice& device, const JobSettings& job, const MdBase& model) {
    const bool isPrivate = job.Storage() == StorageMode::PrivatePrint;
    const bool takesOneShot = isPrivate ? job.PrivatePrintTakesOneShotCode() : job.StoredJobTakesOneShotCode();
    const char* oneShotName = isPrivate ? "QdPrivatePrintAccessCode" : "QdJobStorageAccessCode";
    const char* storedName = isPrivate ? "JobPPId" : "JobJStorageId";
    const size_t length = model.TakesLongAccessCodes() ? kLongCodeLength : kShortCodeLength;

    std::string code;
    if (auto oneShot = takesOneShot ? init.GetJobAccountID(device, oneShotName) : std::vector<u8>(); !oneShot.empty()) {
        if (model.TakesLongAccessCodes()) {
            // Between characters: the first byte of one, left alone before the closing quote, can swallow it.
            code = CutName(TextOfValue(oneShot), length);
        } else {
            oneShot.resize(length);
            code = ValuesToDigits(oneShot);
        }
        init.DeleteOneShotValue(device, oneShotName);
    } else if (const auto stored = init.GetJobAccountID(device, storedName); !stored.empty()) {
        code = CCodeScrambler().Unscramble(stored, length + 1);
    } else if (isPrivate || takesOneShot) {
        code = DefaultAccessCode();
    }
    return code;
}

void SendHoldLines(const CPDLInit& init, CApiHostDevice& device, JobSettings& job, const MdBase& model) {
    PjlWriter pjl(device);
    switch (job.Storage()) {
        case StorageMode::PublicHold: return SendPJL_HOLDPUBLIC(pjl);
        case StorageMode::Proof: return SendPJL_HOLDPROOF(pjl);
        // The client's printer name goes once the lines that used its values are out.
        case StorageMode::StoredJob:
            SendPJL_HOLDSTORE(pjl, job, TakeAccessCode(init, device, job, model));
            CPDLInit::DeleteUserRegValue(kHandOverKey, kClientPrinterName);
            return;
        case StorageMode::PrivatePrint:
            SendPJL_HOLDPRIVATE(pjl, TakeAccessCode(init, device, job, model));
            CPDLInit::DeleteUserRegValue(kHandOverKey, kClientPrinterName);
            return;
        case StorageMode::Temporary: return SendPJL_HOLDTEMPORARY(device, job);
        case StorageMode::Permanent: return SendPJL_HOLDPERMANENT(device, job);
        case StorageMode::VirtualMailbox: return SendPJL_HOLDVIRTUALMAILBOX(device, job);
        case StorageMode::PrivateDataBox:
            pjl.SetUnquoted("MBOX", TextOf(job.szMailboxName), PjlEnd::CrLf);
            return pjl.Set("MJOBPROCESS", "PRIVATEDATA");
        case StorageMode::FormGallery: return pjl.Set("MJOBPROCESS", "FORMGALLERY");
        case StorageMode::UserBox:  // Its lines have gone out already.
        case StorageMode::None: return;
    }
}

bool IsJobProcess(StorageMode mode) {
    return mode == StorageMode::PrivateDataBox || mode == StorageMode::FormGallery;
}

bool CanHoldJobs(const DriverSettings& driver, const MdBase& model) {
    return CanKeepJobs(model, driver) || driver.HasCopyOption();
}

// QTY has the printer make collated sets of the whole job; COPIES repeats each page.
void SendCopies(CApiHostDevice& device, const JobSettings& job, const DriverSettings& driver) {
    const DEVMODEW* devMode = DevModeOf(device);
    PjlWriter pjl(device);
    // A single set of a job that the printer processes needs no count from the device mode.
    if (job.IsStored() && IsJobProcess(job.Storage()) && !job.CollatesInPrinter()) {
        return pjl.Set("QTY", 1, PjlEnd::CrLf);
    }
    if (!devMode) return;
    if (job.IsStored()) return pjl.Set("QTY", devMode->dmCopies, PjlEnd::CrLf);
    if (driver.OmitsCopiesLine()) return;
    if (CanCollateInPrinter(device) && IsCollationAsked(device)) {
        pjl.Set("QTY", devMode->dmCopies, PjlEnd::CrLf);
    } else if (driver.TakesCollationFromJob()) {
        pjl.Set("COPIES", devMode->dmCopies, PjlEnd::CrLf);
    }
}

}  // namespace

void CPDLInit::SendPJL_JOBSTORAGE(CApiHostDevice& device) {
    const MdBase* model = CurrentModelOf(device);
    const DriverSettings* driver = DriverOf(device);
    JobSettings* job = CurrentJobOf(device);
    if (!model || !driver || !job || !model->HasFinisher()) return;

    if (job->IsStored() && (CanHoldJobs(*driver, *model) || IsJobProcess(job->Storage()))) {
        SendHoldLines(*this, device, *job, *model);
    }
    if (job->IsStored() || model->TakesNamesWithoutStorage()) {
        SendPJL_SETUSERNAME(device);
        SendPJL_SETJOBNAME(device);
    }
    SendCopies(device, *job, *driver);
}

}  // namespace pcl5e
