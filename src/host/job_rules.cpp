// The rules about a job that several writers share.
#include "host/job_rules.h"

#include "platform/system.h"

namespace pcl5e {
namespace {

// Answers questions about a job's paper, orientation, copies, collation, duplex, finishing and
// language by weighing the driver settings, the DEVMODE and the job settings against each other.
// Callers pass a door, which fetches the job settings when called, or the settings they already
// hold. Where a record is missing, the answer is a default such as portrait or one copy, or an
// empty optional where the caller must be able to tell. Printer data comes through one helper that
// picks the store. Nothing is cached, so each question asks the host again.
bool Read(CApiHostSettings& settings, DataStore store, const char* name, void* buffer, u32* size) {
    return store == DataStore::Main ? settings.ReadPrinterData(name, buffer, size)
                                    : settings.ReadPrinterDataAlt(name, buffer, size);
}

// The two sizes sit in the low and high 16 bits: 0x00090008 holds 8 and 9 and counts as two sizes,
// 0x00080008 does not.
bool HasLayoutOfTwoSizes(CApiHostDevice& device) {
    CApiHostPageLayout* layout = device.GetPageLayout();
    if (!layout || !layout->IsActive()) return false;
    const u32 first = Bits(layout->GetSizePair(), 0, 15);
    return first != Bits(layout->GetSizePair(), 16, 31);
}

OrientationKind KindOf(CApiHostDevice& device, u32 orientationCode) {
    CApiHostSettings* settings = device.GetSettings();
    return settings ? settings->GetOrientationKind(orientationCode) : OrientationKind::Portrait;
}

// The job settings are asked for only where the driver settings send the question there.
template <class JobOf>
bool CollationAsked(CApiHostDevice& device, JobOf jobOf) {
    const DriverSettings* driver = DriverOf(device);
    if (driver && driver->TakesCollationFromJob()) {
        // Once the question is sent to the job, missing job settings mean no collation; the
        // DEVMODE is not tried as a fallback.
        const JobSettings* job = jobOf();
        return job && job->CollatesInPrinter();
    }
    const DEVMODEW* devMode = DevModeOf(device);
    return devMode && devMode->AsksCollation();
}

}  // namespace

Paper JobPaperCode(CApiHostDevice& device, JobDoor door) {
    return JobPaperCode(device, door(device));
}

Paper JobPaperCode(CApiHostDevice& device, const JobSettings* job) {
    // A scaled job takes its paper from the selected paper record instead of the DEVMODE. Null job
    // settings count as unscaled.
    if (job && job->IsScaled()) return KnownJobPaperCode(device, *job).value_or(Paper::Custom);
    const DEVMODEW* devMode = DevModeOf(device);
    return devMode ? devMode->PaperCode() : Paper::Custom;
}

Paper SheetPaperCode(CApiHostDevice& device, JobDoor door) {
    // With two sizes the door is never called.
    return HasLayoutOfTwoSizes(device) ? Paper::A3 : JobPaperCode(device, door);
}

std::optional<Paper> KnownJobPaperCode(CApiHostDevice& device, const JobSettings& job) {
    if (job.IsScaled()) {
        const PaperRecord* paper = SelectedPaperOf(device, &job);
        // A scaled job without a paper record still gives Custom. Empty means one thing only: an
        // unscaled job without a DEVMODE.
        return paper ? paper->PaperCode() : Paper::Custom;
    }
    const DEVMODEW* devMode = DevModeOf(device);
    if (!devMode) return std::nullopt;
    return devMode->PaperCode();
}

std::optional<Paper> KnownSheetPaperCode(CApiHostDevice& device, const JobSettings& job) {
    const std::optional<Paper> paper = KnownJobPaperCode(device, job);
    // A3 also replaces an empty result, so a layout of two sizes has a known sheet even without a
    // DEVMODE.
    return HasLayoutOfTwoSizes(device) ? Paper::A3 : paper;
}

OrientationKind PageOrientationKind(CApiHostDevice& device) {
    const PageInfo* page = device.GetPageInfo();
    return page ? KindOf(device, page->OrientationCode()) : OrientationKind::Portrait;
}

bool IsLandscapePage(CApiHostDevice& device) {
    return PageOrientationKind(device) == OrientationKind::Landscape;
}

OrientationKind JobOrientationKind(CApiHostDevice& device) {
    // Passes code 0 instead of the page's own code, so the answer does not depend on the current
    // page.
    return KindOf(device, 0);
}

std::optional<Size> PrintableArea(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    const PageInfo* page = device.GetPageInfo();
    if (!settings || !page) return std::nullopt;
    // Starts as 0 x 0, which is what the caller gets if the host writes nothing.
    Size area;
    settings->GetPrintableArea(&area, page->OrientationCode());
    return area;
}

// The driver settings choose one source, and the other is not consulted. If the chosen record is
// missing the answer is 1, but a stored 0 is returned as it stands.
i32 RequestedCopies(CApiHostDevice& device, JobDoor door) {
    if (OrBlank(DriverOf(device)).TakesCopiesFromDevMode()) {
        const DEVMODEW* devMode = DevModeOf(device);
        return devMode ? devMode->dmCopies : 1;
    }
    const JobSettings* job = door(device);
    return job ? job->wCopies : 1;
}

bool IsCollationAsked(CApiHostDevice& device, JobDoor door) {
    return CollationAsked(device, [&device, door] { return door(device); });
}

bool IsCollationAskedEitherWay(CApiHostDevice& device, JobDoor door) {
    return IsCollationAskedEitherWay(device, door(device));
}

bool IsCollationAsked(CApiHostDevice& device, const JobSettings* job) {
    return CollationAsked(device, [job] { return job; });
}

bool IsCollationAskedEitherWay(CApiHostDevice& device, const JobSettings* job) {
    // Ignores which source the driver settings prefer. If the job collates but the driver points
    // to a DEVMODE that does not, IsCollationAsked says no and this says yes.
    return OrBlank(job).CollatesInPrinter() || OrBlank(DevModeOf(device)).AsksCollation();
}

bool CanCollateInPrinter(CApiHostDevice& device, ModelDoor door) {
    return OrBlank(DriverOf(device)).HasCopyDevice() || OrBlank(door(device)).Collates();
}

bool CanKeepJobs(const MdBase& model, const DriverSettings& driver) {
    // A storage device is enough by itself; a collation device counts only on a model with a
    // retention variant.
    return driver.HasStorageDevice() || (driver.HasCollationDevice() && model.HasRetentionVariant());
}

bool IsDuplexJob(CApiHostDevice& device, JobDoor door) {
    const JobSettings* job = door(device);
    // The job's own switch comes first: with it off, a DEVMODE that asks for duplex changes
    // nothing.
    if (!job || !job->HasDuplexOn()) return false;
    const DEVMODEW* devMode = DevModeOf(device);
    return job->HasPrinterDuplex() || (devMode && devMode->AsksDuplex());
}

bool CanPrintDuplex(const MdBase& model, const DriverSettings& driver) {
    return model.HasDuplexUnit() || (model.TakesDuplexOption() && driver.HasDuplexOption());
}

bool UsesFinishEdge(const JobSettings& job, const MdBase& model) {
    return model.TakesFinishEdge() && job.HasFinishEdge();
}

bool HasNewFinisher(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    return settings && settings->HasNewFinisher();
}

// The finisher is asked first: for an older one the job settings are not read at all.
bool IsTurnedForFinisher(CApiHostDevice& device, JobDoor door) {
    if (!HasNewFinisher(device)) return false;
    const JobSettings& job = OrBlank(door(device));
    return job.HasStapleOn() || job.HasPunchOn();
}

i32 PrintResolution(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    return devMode ? PrintResolution(devMode->dmPrintQuality) : kDefaultResolution;
}

bool IsFirstAnsiPlatform(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    // Windows 95 is version 4.0, 98 is 4.10 and Me 4.90, so minor 0 singles out the first. The
    // platform test is needed because NT versions such as 10.0 have minor 0 too.
    return settings && settings->GetPlatformKind() == PlatformKind::Ansi && platform::GetSystemVersion().minor == 0;
}

u32 UiLanguageId(CApiHostSettings& settings) {
    const DriverSettings* driver = settings.GetDriverSettings();
    // Any nonzero override counts here, while JobLanguage accepts only 1. With 2, the two can
    // differ.
    return driver && driver->bLanguageOverride != 0 ? driver->dwLanguage : settings.GetLanguageId();
}

Language JobLanguage(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    return settings ? JobLanguage(*settings, settings->GetDriverSettings()) : Language::English;
}

Language JobLanguage(CApiHostSettings& settings, const DriverSettings* driver) {
    return LanguageOf(driver && driver->bLanguageOverride == 1 ? driver->dwLanguage : settings.GetLanguageId());
}

std::u16string HostString(CApiHostSettings& settings, u32 id, u32 capacity) {
    std::vector<char16_t> buffer(capacity);
    settings.LoadHostString(id, buffer.data(), capacity);
    // Guarantees an end to the text if the host fills the buffer: with a capacity of 4, at most 3
    // characters survive. The capacity must therefore be at least 1.
    buffer.back() = 0;
    return buffer.data();
}

u32 PrinterDataSize(CApiHostSettings& settings, const char* name, DataStore store) {
    // Only the size counts here: a host may report "buffer too small" as a failure.
    u32 size = 0;
    Read(settings, store, name, nullptr, &size);
    return size;
}

std::vector<u8> ReadPrinterData(CApiHostSettings& settings, const char* name, DataStore store, u32 maxSize) {
    u32 size = PrinterDataSize(settings, name, store);
    // The limit is checked before allocating, so an oversized value is dropped whole, not cut.
    if (size == 0 || size > maxSize) return {};

    std::vector<u8> data(size);
    if (!Read(settings, store, name, data.data(), &size)) return {};
    // The second read may report another size. Of 100 bytes allocated, a report of 80 keeps 80,
    // and one of 120 keeps 100 instead of growing the vector with zeros.
    data.resize(std::min<size_t>(size, data.size()));
    return data;
}

std::vector<u8> ReadPrinterData(CApiHostDevice& device, const char* name, DataStore store) {
    CApiHostSettings* settings = device.GetSettings();
    return settings ? ReadPrinterData(*settings, name, store) : std::vector<u8>();
}

std::optional<u32> ReadPrinterNumber(CApiHostDevice& device, const char* name, DataStore store) {
    CApiHostSettings* settings = device.GetSettings();
    // Preset to 0 so that a value shorter than four bytes leaves the remaining bytes zero. A
    // successful read of size 0 counts as no number.
    u32 number = 0;
    u32 size = sizeof number;
    if (!settings || !Read(*settings, store, name, &number, &size) || size == 0) return std::nullopt;
    return number;
}

}  // namespace pcl5e
