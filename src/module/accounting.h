// What the end of a job reports to the print manager, to accounting tools and to the host.
#pragma once

#include "host/device.h"

namespace pcl5e {

// The job's settings as comment blocks, when the job goes through the print manager with login.
void SendAccountingComments(CApiHostDevice& device);

// The sheets times the copies, as a comment block. PCL 5e prints in black, so no sheet counts as colour.
void SendPageTotals(CApiHostDevice& device, u32 monoSheets);

// The same for the host, when it asks for it.
void ReportPageCount(CApiHostDevice& device, u32 monoSheets);

}  // namespace pcl5e
