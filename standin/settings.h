// The stand-in's settings service. It starts as a plain A4 job at 600 dpi for a printer with no options.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/records.h"
#include "standin/device_fonts.h"

namespace pcl5e::standin {

// Makes a sibling library's file name from its pattern.
class FileNames : public CApiHostFileNames {
public:
    FileNames();

    std::u16string tag = u"WL";  // takes the place of "%s"
};

class Settings : public CApiHostSettings {
public:
    Settings();

    // Chooses an entry of `papers` in every record that names the paper.
    void SelectPaper(Paper code);

    JobSettings job{};
    MdBase model{};
    DriverSettings driver{};
    DEVMODEW devMode{};
    // Set to have the service answer null for one of these.
    struct {
        bool job = false;
        bool model = false;
        bool driver = false;
        bool devMode = false;
        bool texts = false;  // the driver directory and the language text
    } missing;

    // The first entry of the model list, where a host keeps it apart from the current model data; and the job block
    // of the job-record list, where a host keeps it apart from the current job settings.
    std::optional<MdBase> modelListEntry;
    std::optional<JobSettings> jobListEntry;
    std::vector<PaperRecord> papers;
    std::vector<InputBinRecord> inputBins;
    std::vector<OutputTrayRecord> outputTrays;
    bool hasMediaList = true;
    std::optional<FontFileRecord> fontFile;
    std::optional<DeviceFontTable> deviceFonts{std::in_place};
    std::optional<OutputOptionRecord> outputOption;
    std::optional<ThinLineRecord> thinLine;
    std::optional<WatermarkSettings> watermark;
    std::optional<LegacyOptionTable> legacyOptions = LegacyOptionTable{};
    std::optional<SystemInfoStrings> systemInfo = SystemInfoStrings{};

    // The model data's own answers.
    std::optional<bool> verbalineFlag;
    std::map<std::string, std::string> keywords;
    std::map<std::pair<CodeKind, u32>, u32> codeOverrides;
    std::map<u32, i16> remappedSources;
    std::map<u8, u32> pdlIds;
    bool newFinisher = false;

    OrientationKind jobOrientation = OrientationKind::Portrait;  // what orientation code 0 stands for
    PlatformKind platformKind = PlatformKind::Nt;
    u16 languageId = 0x0409;
    std::u16string languageText = u"EN";
    std::map<u32, std::u16string> strings;
    // Takes the place of `strings`, for a host that fills the buffer in a way of its own.
    std::function<void(u32 id, char16_t* buffer, u32 capacity)> loadString;
    std::u16string driverDirectory = u"C:\\Drivers\\";
    std::u16string printerName = u"Office Printer";
    std::u16string printerNameAlt = u"Office Printer";
    std::optional<FileNames> fileNames{std::in_place};

    std::map<std::string, std::vector<u8>> printerData;
    std::map<std::string, std::vector<u8>> printerDataAlt;
    bool refusesWrites = false;
    std::map<std::u16string, std::u16string> userValues;

    bool colorJob = false;
    bool clientJob = false;
    bool clientJobAlt = false;
    bool boxSourceFlag = false;
    bool boxSourceMode = false;

    // Portrait and in dots, of the paper that the device mode names.
    Size PageSize() const;
    // The orientation code of a page is its kind: 1 portrait, 2 landscape.
    Size PrintableArea(u32 orientationCode) const;

private:
    static const Operation* Table();

    void* JobRecord(JobRecordKind kind, u32 index);
    const void* ModelRecord(ModelList list, u32 index);
    i32 ModelRecordCount(ModelList list);
    const PaperRecord* CurrentPaper() const;
    bool LookUpKeyword(const char* name, ModelKeywordRecord* record);
    bool FindCodeOverride(CodeKind kind, u32 one, u32 value, u32* code, uptr);
    void CopyString(u32 id, char16_t* buffer, u32 capacity, uptr, uptr, uptr);
    bool ReadUserValue(const char16_t* name, char16_t* buffer, u32* size, uptr);
};

}  // namespace pcl5e::standin
