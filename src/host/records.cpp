// Asks the settings service for its records.
#include "host/records.h"

namespace pcl5e {
namespace {

// Carries each request for a host record to the settings service and turns a missing service into
// null or false. The plain accessors name an operation of CApiHostSettings and leave the call to
// Ask, which fetches the service anew each time, so nothing is cached between calls. List entries
// go through EntryAt, which adds the cast to the record type. The lookups by job settings first
// obtain the job block, then use an index stored in it to reach the paper or tray list. Ask
// deduces its argument types from both the operation and the values passed, so the two must match
// exactly: a literal index has to be written 0U, not 0.
template <class Record, class... Arguments>
Record* Ask(CApiHostDevice& device, Record* (CApiHostSettings::*operation)(Arguments...), Arguments... arguments) {
    CApiHostSettings* settings = device.GetSettings();
    return settings ? (settings->*operation)(arguments...) : nullptr;
}

// The cast is unchecked, so the caller must pair the list with the record type that its entries
// have.
template <class Record>
const Record* EntryAt(CApiHostDevice& device, ModelList list, u32 index) {
    return static_cast<const Record*>(Ask(device, &CApiHostSettings::GetModelRecord, list, index));
}

}  // namespace

JobSettings* CurrentJobOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetCurrentJobSettings);
}

JobSettings* JobSettingsOf(CApiHostDevice& device) {
    return static_cast<JobSettings*>(Ask(device, &CApiHostSettings::GetJobSettings, JobRecordKind::Job, 0U));
}

const MdBase* CurrentModelOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetCurrentModelData);
}

const MdBase* ModelRecordOf(CApiHostDevice& device) {
    return EntryAt<MdBase>(device, ModelList::Base, 0);
}

DriverSettings* DriverOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetDriverSettings);
}

const DEVMODEW* DevModeOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetDevMode);
}

const OutputOptionRecord* OutputOptionOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetOutputOption);
}

const PaperRecord* CurrentPaperOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetCurrentPaper);
}

const ThinLineRecord* ThinLineOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetThinLineRecord);
}

const FontFileRecord* FontFileOf(CApiHostDevice& device) {
    return EntryAt<FontFileRecord>(device, ModelList::FontFiles, 0);
}

const LegacyOptionTable* LegacyOptionsOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetLegacyOptionTable);
}

const SystemInfoStrings* SystemInfoOf(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetSystemInfoStrings);
}

// Shares its operation with JobSettingsOf; only the record kind tells the two blocks apart, so
// kind and cast must change together.
const WatermarkSettings* WatermarkOf(CApiHostDevice& device) {
    return static_cast<WatermarkSettings*>(
        Ask(device, &CApiHostSettings::GetJobSettings, JobRecordKind::Watermark, 0U));
}

// With a count of 3, indexes 0 to 2 are listed. Widening to i64 keeps a huge index such as
// 0xFFFFFFFF at 4294967295 instead of letting it turn into -1 and pass.
bool IsPaperListed(CApiHostDevice& device, u32 index) {
    CApiHostSettings* settings = device.GetSettings();
    return settings && i64{index} < settings->GetModelRecordCount(ModelList::Papers);
}

// The count is tested first, so the host is not asked for a paper beyond the end.
const PaperRecord* PaperAt(CApiHostDevice& device, u32 index) {
    return IsPaperListed(device, index) ? EntryAt<PaperRecord>(device, ModelList::Papers, index) : nullptr;
}

const InputBinRecord* InputBinAt(CApiHostDevice& device, u32 index) {
    return EntryAt<InputBinRecord>(device, ModelList::InputBins, index);
}

const OutputTrayRecord* OutputTrayAt(CApiHostDevice& device, u32 index) {
    return EntryAt<OutputTrayRecord>(device, ModelList::OutputTrays, index);
}

// A null from the door needs no test here, since the overload below answers null for it.
const PaperRecord* SelectedPaperOf(CApiHostDevice& device, JobDoor door) {
    return SelectedPaperOf(device, door(device));
}

const PaperRecord* SelectedPaperOf(CApiHostDevice& device, const JobSettings* job) {
    return job ? PaperAt(device, job->wPaperIndex) : nullptr;
}

const OutputTrayRecord* SelectedOutputTrayOf(CApiHostDevice& device, JobDoor door) {
    return SelectedOutputTrayOf(device, door(device));
}

const OutputTrayRecord* SelectedOutputTrayOf(CApiHostDevice& device, const JobSettings* job) {
    return job ? OutputTrayAt(device, job->wOutputTrayIndex) : nullptr;
}

// Looks at entry 0 alone; a missing settings service also reads as no list.
bool HasMediaList(CApiHostDevice& device) {
    return Ask(device, &CApiHostSettings::GetModelRecord, ModelList::Media, 0U) != nullptr;
}

}  // namespace pcl5e
