// The running job number that some models want at the end of a job's name.
#pragma once

#include <string>
#include <string_view>

#include "host/device.h"

namespace pcl5e {

// Gives name-HHMMSS-YYMMDD-NNN and advances the printer's counter. An empty name gives "Unknown" and takes no number.
std::string AppendJobNumberStamp(CApiHostDevice& device, std::string_view name);

}  // namespace pcl5e
