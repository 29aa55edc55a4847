// The way from the device object to the host's records. Each call asks the host anew, and gives null when the record
// or the settings service is missing.
#pragma once

#include "host/dev_mode.h"
#include "host/device.h"
#include "host/driver_settings.h"
#include "host/job_settings.h"
#include "host/model_data.h"
#include "host/settings.h"
#include "host/system_info.h"

namespace pcl5e {

// The host gives the job settings and the model data through two doors each: the current record, and the first entry
// of its list. A host gives the same block through both, but each reader asks through the door that the host
// expects of it.
JobSettings* CurrentJobOf(CApiHostDevice& device);     // the current job settings
JobSettings* JobSettingsOf(CApiHostDevice& device);    // the job-record list's job block
const MdBase* CurrentModelOf(CApiHostDevice& device);  // the current model data
const MdBase* ModelRecordOf(CApiHostDevice& device);   // the model list's first entry
// One of the two doors, for a rule that several readers share and that each asks through its own.
using JobDoor = JobSettings* (*)(CApiHostDevice&);
using ModelDoor = const MdBase* (*)(CApiHostDevice&);
DriverSettings* DriverOf(CApiHostDevice& device);
const DEVMODEW* DevModeOf(CApiHostDevice& device);
const OutputOptionRecord* OutputOptionOf(CApiHostDevice& device);
const PaperRecord* CurrentPaperOf(CApiHostDevice& device);
const ThinLineRecord* ThinLineOf(CApiHostDevice& device);
const FontFileRecord* FontFileOf(CApiHostDevice& device);
const LegacyOptionTable* LegacyOptionsOf(CApiHostDevice& device);
const SystemInfoStrings* SystemInfoOf(CApiHostDevice& device);
const WatermarkSettings* WatermarkOf(CApiHostDevice& device);

bool IsPaperListed(CApiHostDevice& device, u32 index);

// Entries of the model's lists; null as well for an index beyond the list. Only the paper list is counted first: for
// the others the host itself answers null.
const PaperRecord* PaperAt(CApiHostDevice& device, u32 index);
const InputBinRecord* InputBinAt(CApiHostDevice& device, u32 index);
const OutputTrayRecord* OutputTrayAt(CApiHostDevice& device, u32 index);

// The entries that the job settings select: through a door, or in settings that a reader has asked for itself.
const PaperRecord* SelectedPaperOf(CApiHostDevice& device, JobDoor door = CurrentJobOf);
const PaperRecord* SelectedPaperOf(CApiHostDevice& device, const JobSettings* job);
const OutputTrayRecord* SelectedOutputTrayOf(CApiHostDevice& device, JobDoor door = CurrentJobOf);
const OutputTrayRecord* SelectedOutputTrayOf(CApiHostDevice& device, const JobSettings* job);

bool HasMediaList(CApiHostDevice& device);

// For a reader to whom a missing record is one with every switch off.
template <class Record>
const Record& OrBlank(const Record* record) {
    static constexpr Record kBlank{};
    return record ? *record : kBlank;
}

}  // namespace pcl5e
