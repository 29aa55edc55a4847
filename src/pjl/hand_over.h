// What the readers of the client applications' values share. The readers themselves are members of CPDLInit.
//
// A client application puts the values for the next job under the user's key "SOFTWARE\Vantrel Oska\<printer>", and the
// printer's name into the value "PrinterName" one level up. A value is raw bytes, of any size, whatever its type says;
// one without bytes counts as absent.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/settings.h"

namespace pcl5e {

// The key of the client applications' values, and its value that names the printer they are for. Removing that value
// tells the client that its values have been taken.
constexpr std::string_view kHandOverKey = "SOFTWARE\\Vantrel Oska";
constexpr std::string_view kClientPrinterName = "PrinterName";

// The narrow text that a value holds, terminated or not, cut to `maxBytes`.
std::string TextOfValue(std::span<const u8> value, size_t maxBytes = std::string::npos);

// The path of a printer's key below the user's hive.
std::string PrinterKeyPath(CApiHostSettings& settings, std::string_view printerName);

// Whether a client application handed the job over.
bool IsClientJob(CApiHostDevice& device);

// Whether the path of the running program holds `name`, in any case.
bool RunsInProcess(std::u16string_view name);

// From Windows 8 on, the browser's sandbox keeps a client's values out of the registry; they are printer data then.
bool RunsInSandboxedBrowser();

}  // namespace pcl5e
