// The rules about a job that several writers share. Each copes with a missing record or settings service. A rule that
// reads the job settings or the model data asks through the door that its caller names, the current record unless told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/records.h"

namespace pcl5e {

// The paper that is printed on: the device mode's, or for a scaled job the selected entry of the model's list.
// `Paper::Custom` when the one that counts is missing.
Paper JobPaperCode(CApiHostDevice& device, JobDoor door = CurrentJobOf);
// The same for a writer that has asked for the job settings itself.
Paper JobPaperCode(CApiHostDevice& device, const JobSettings* job);
// The same, but A3 for a page layout that joins pages of two sizes.
Paper SheetPaperCode(CApiHostDevice& device, JobDoor door = CurrentJobOf);
// Both by job settings that a reader has asked for itself. Nothing for an unscaled job without its device mode.
std::optional<Paper> KnownJobPaperCode(CApiHostDevice& device, const JobSettings& job);
std::optional<Paper> KnownSheetPaperCode(CApiHostDevice& device, const JobSettings& job);

// What the host makes of the current page's orientation code. It may answer neither kind, so each rule tests for the
// one that it needs. Without page information the page is portrait.
OrientationKind PageOrientationKind(CApiHostDevice& device);
bool IsLandscapePage(CApiHostDevice& device);
// The orientation of the job as a whole.
OrientationKind JobOrientationKind(CApiHostDevice& device);

// The current page's printable area, in dots. Nothing without page information.
std::optional<Size> PrintableArea(CApiHostDevice& device);

// The copies that the user asked for, from the record that the driver settings name. 1 when that is missing.
i32 RequestedCopies(CApiHostDevice& device, JobDoor door = CurrentJobOf);

// Whether the job asks for collated copies: by its own flag where the driver settings say so, else by the device mode.
bool IsCollationAsked(CApiHostDevice& device, JobDoor door = CurrentJobOf);
// For the commands that heed both, whatever the driver settings say.
bool IsCollationAskedEitherWay(CApiHostDevice& device, JobDoor door = CurrentJobOf);
// Both by job settings that a reader has asked for itself.
bool IsCollationAsked(CApiHostDevice& device, const JobSettings* job);
bool IsCollationAskedEitherWay(CApiHostDevice& device, const JobSettings* job);
// Whether the printer can make such copies from one.
bool CanCollateInPrinter(CApiHostDevice& device, ModelDoor door = CurrentModelOf);

// Whether the printer has a device on which a job can stay after it has been printed.
bool CanKeepJobs(const MdBase& model, const DriverSettings& driver);

// Whether the job asks the printer to print on both sides, and whether the printer can.
bool IsDuplexJob(CApiHostDevice& device, JobDoor door = CurrentJobOf);
bool CanPrintDuplex(const MdBase& model, const DriverSettings& driver);

// Whether the job chooses a finishing edge and the model takes one.
bool UsesFinishEdge(const JobSettings& job, const MdBase& model);

// Whether the finisher is of the newer generation, and whether the job's pages are turned to meet its stapler or punch.
bool HasNewFinisher(CApiHostDevice& device);
bool IsTurnedForFinisher(CApiHostDevice& device, JobDoor door = CurrentJobOf);

constexpr i32 kDefaultResolution = 600;

// Dots per inch to compute with. Windows' quality codes (0 and below) count as the default.
constexpr i32 PrintResolution(i32 printQuality) {
    return printQuality > 0 ? printQuality : kDefaultResolution;
}
i32 PrintResolution(CApiHostDevice& device);

// One of the three resolutions that the printers have.
constexpr i32 EngineResolution(i32 printQuality) {
    return printQuality == 300 || printQuality == 1200 ? printQuality : kDefaultResolution;
}

// The first release of the ANSI platform, which has neither UTF-8 nor an address table.
bool IsFirstAnsiPlatform(CApiHostDevice& device);

// The user interface's language: the driver settings' own when they override the host's.
u32 UiLanguageId(CApiHostSettings& settings);
// What the job itself prints, the guide page and the date stamp of the job's name, honours the override only when its
// switch is exactly 1. English without a host.
Language JobLanguage(CApiHostDevice& device);
// The same from driver settings already asked for.
Language JobLanguage(CApiHostSettings& settings, const DriverSettings* driver);

// One of the host's string resources, cut to `capacity` with its terminator. Empty when the host has none.
std::u16string HostString(CApiHostSettings& settings, u32 id, u32 capacity = kMaxPath);

enum class DataStore { Main, Alternate };

// Far beyond any value that the driver stores; a larger size is damage and takes no memory.
constexpr u32 kMaxPrinterDataSize = 4 << 20;

// 0 when the value is absent.
u32 PrinterDataSize(CApiHostSettings& settings, const char* name, DataStore store = DataStore::Main);

// A value of the printer data, whole. Empty when it is absent, has no bytes, passes `maxSize` or cannot be read.
std::vector<u8> ReadPrinterData(CApiHostSettings& settings, const char* name, DataStore store = DataStore::Main,
                                u32 maxSize = kMaxPrinterDataSize);
std::vector<u8> ReadPrinterData(CApiHostDevice& device, const char* name, DataStore store = DataStore::Main);

// A value of four bytes.
std::optional<u32> ReadPrinterNumber(CApiHostDevice& device, const char* name, DataStore store = DataStore::Main);

}  // namespace pcl5e
