// The host's settings service: the job's records, printer data, string resources and names.
#pragma once

#include "host/device.h"
#include "host/geometry.h"
#include "host/host_object.h"
#include "support/text.h"

namespace pcl5e {

class CApiHostFontTable;
struct DEVMODEW;
struct DriverSettings;
struct JobSettings;
struct LegacyOptionTable;
struct MdBase;
struct OutputOptionRecord;
struct PaperRecord;
struct SystemInfoStrings;
struct ThinLineRecord;

enum class JobRecordKind : u32 { Job = 1, Watermark = 60003 };
enum class ModelList : u32 { Base = 1, Papers = 3, Media = 4, InputBins = 5, OutputTrays = 6, FontFiles = 11 };
// The host answers it in 16 bits; the rest of the register is not defined.
enum class OrientationKind : i16 { Portrait = 1, Landscape = 2 };

// The printer language for which the model data may hold a code of its own.
enum class CodeKind : u32 { Pcl = 2, Verbaline = 4 };

struct ModelKeywordRecord {
    u8 unread[4];
    char szText[156];
};
HOST_OFFSET(ModelKeywordRecord, szText, 4);
static_assert(sizeof(ModelKeywordRecord) == 160);

class CApiHostFileNames : public HostObject {
public:
    using HostObject::HostObject;

    // Provisional position, not yet agreed with the driver core.
    void FormatModuleFileName(const char16_t* pattern, char16_t* out, u32 capacity) { At<1>(pattern, out, capacity); }
};

class CApiHostSettings : public HostObject {
public:
    using HostObject::HostObject;

    PlatformKind GetPlatformKind() { return At<11, PlatformKind>(); }
    const DEVMODEW* GetDevMode() { return At<12, const DEVMODEW*>(); }
    void* GetJobSettings(JobRecordKind kind, u32 index) { return At<17, void*>(kind, index); }
    const void* GetModelRecord(ModelList list, u32 index) { return At<21, const void*>(list, index); }
    i32 GetModelRecordCount(ModelList list) { return At<22, i32>(list); }
    // With a null buffer it tells the value's size.
    bool ReadPrinterData(const char* name, void* buffer, u32* size) { return At<36, bool>(name, buffer, size); }
    bool LookupModelKeyword(const char* name, ModelKeywordRecord* record) { return At<59, bool>(name, record); }
    DriverSettings* GetDriverSettings() { return At<68, DriverSettings*>(); }
    void GetPrintableArea(Size* area, u32 orientationCode) { At<71>(area, orientationCode, kZeroArgument); }
    OrientationKind GetOrientationKind(u32 orientationCode) { return At<74, OrientationKind>(orientationCode); }
    JobSettings* GetCurrentJobSettings() { return At<76, JobSettings*>(); }
    const MdBase* GetCurrentModelData() { return At<77, const MdBase*>(); }
    const PaperRecord* GetCurrentPaper() { return At<78, const PaperRecord*>(); }
    i16 MapPaperSource(u32 source) { return At<83, i16>(source); }
    const OutputOptionRecord* GetOutputOption() { return At<84, const OutputOptionRecord*>(); }
    const ThinLineRecord* GetThinLineRecord() { return At<85, const ThinLineRecord*>(); }
    const LegacyOptionTable* GetLegacyOptionTable() { return At<88, const LegacyOptionTable*>(); }
    CApiHostFontTable* GetDeviceFontTable() { return At<89, CApiHostFontTable*>(); }
    bool GetModelCodeOverride(CodeKind kind, u32 value, u32* code) {
        return At<90, bool>(kind, u32{1}, value, code, kZeroArgument);
    }
    u16 GetLanguageId() { return At<93, u16>(); }
    void LoadHostString(u32 id, char16_t* buffer, u32 capacity) {
        At<94>(id, buffer, capacity, kZeroArgument, kZeroArgument, kZeroArgument);
    }
    const SystemInfoStrings* GetSystemInfoStrings() { return At<99, const SystemInfoStrings*>(); }
    bool ReadPrinterDataAlt(const char* name, void* buffer, u32* size) { return At<117, bool>(name, buffer, size); }
    bool HasModelLanguageFlag() { return At<139, bool>(); }
    bool GetModelVerbalineFlag() { return At<163, bool>(); }
    CApiHostFileNames* GetFileNames() { return At<212, CApiHostFileNames*>(); }
    bool HasNewFinisher() { return At<242, bool>(); }

    // Provisional positions, not yet agreed with the driver core.
    void CopyWideString(char16_t* out, const char16_t* text) { At<243>(out, text); }
    void DeleteUserValue(const char* name) { At<244>(name); }
    bool GetBoxSourceFlag() { return At<245, bool>(); }
    bool GetBoxSourceMode() { return At<246, bool>(); }
    const char16_t* GetDriverDirectory() { return At<247, const char16_t*>(); }
    const char16_t* GetLanguageText() { return At<248, const char16_t*>(); }
    void GetPageSize(Size* size) { At<249>(size, kZeroArgument); }
    const char16_t* GetPrinterName() { return At<250, const char16_t*>(); }
    const char16_t* GetPrinterNameAlt() { return At<251, const char16_t*>(); }
    bool IsClientJob() { return At<252, bool>(); }
    bool IsClientJobAlt() { return At<253, bool>(); }
    bool IsColorJob() { return At<254, bool>(); }
    u32 MapPdlSelector(u8 selector) { return At<255, u32>(selector); }
    void NarrowToWide(char16_t* out, const char* text) { At<256>(out, text, kZeroArgument); }
    void NarrowToWideN(char16_t* out, u32 capacity, const char* text) { At<257>(out, capacity, text, kZeroArgument); }
    void NormalizePrinterName(char* name) { At<258>(name); }
    bool ReadUserValueW(const char16_t* name, char16_t* buffer, u32* size) {
        return At<259, bool>(name, buffer, size, kZeroArgument);
    }
    void WideToNarrow(char* out, const char16_t* text) { At<260>(out, text, kZeroArgument); }
    void WideToNarrowN(char* out, u32 capacity, const char16_t* text) { At<261>(out, capacity, text, kZeroArgument); }
    bool WritePrinterDataAlt(const char* name, const void* data, u32 type, u32 size) {
        return At<262, bool>(name, data, type, size);
    }
};

}  // namespace pcl5e
