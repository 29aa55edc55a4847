// The host's device object: the job's output stream, its pages, and the way to every other service.
#pragma once

#include <span>
#include <string_view>

#include "host/host_object.h"
#include "host/page.h"
#include "platform/clock.h"

namespace pcl5e {

class CApiHostEngine;
class CApiHostGlyph;
class CApiHostPen;
class CApiHostSettings;
class CApiHostSurface;
struct GlyphScaleInfo;
struct PlugInList;

enum class PlatformKind : u32 { Nt = 2, Ansi = 3 };

// The system's handle of a registry root, sign-extended as Windows defines it.
enum class RegistryRoot : uptr { LocalMachine = 0xFFFFFFFF80000002 };

// The spooler's public job record.
struct JOB_INFO_1W {
    u8 unread[76];
    platform::DateTime Submitted;  // in UTC
};
HOST_OFFSET(JOB_INFO_1W, Submitted, 76);

class CApiHostDevice : public HostObject {
public:
    using HostObject::HostObject;

    // Appends bytes to the job.
    void Write(const void* data, u32 size) { At<1>(data, size); }
    const char16_t* GetDocumentName() { return At<5, const char16_t*>(); }
    const GlyphScaleInfo* GetGlyphScale() { return At<10, const GlyphScaleInfo*>(); }
    PlatformKind GetPlatformKind() { return At<11, PlatformKind>(); }
    const PageInfo* GetPageInfo() { return At<12, const PageInfo*>(); }
    CApiHostEngine* GetEngine() { return At<16, CApiHostEngine*>(); }
    CApiHostSettings* GetSettings() { return At<17, CApiHostSettings*>(); }
    const PlugInList* GetPlugIns() { return At<18, const PlugInList*>(); }
    CApiHostPageLayout* GetPageLayout() { return At<19, CApiHostPageLayout*>(); }
    CApiHostSurface* GetPageSurface() { return At<23, CApiHostSurface*>(); }
    // What these two create is the caller's to destroy.
    CApiHostSurface* CreateSurface() { return At<29, CApiHostSurface*>(kZeroArgument); }
    CApiHostPen* CreateHelperObject() { return At<33, CApiHostPen*>(kZeroArgument); }
    bool ReadRegistryValue(RegistryRoot root, const char* key, const char* name, void* buffer, u32* size) {
        return At<35, bool>(root, key, name, buffer, size);
    }
    // One entry for each page, up to the one flagged as the last.
    const PageEntry* GetPageEntries() { return At<44, const PageEntry*>(); }
    uptr SaveState() { return At<59, uptr>(); }
    void RestoreState(uptr state) { At<60>(state); }
    CApiHostGlyph* GetGlyph(u32 fontId, u32 code) { return At<61, CApiHostGlyph*>(fontId, code); }
    void ReportPages() { At<63>(kZeroArgument); }
    void SetPageCount(u32 count) { At<65>(count); }

    // Provisional positions, not yet agreed with the driver core.
    u32 GetCopyCount() { return At<66, u32>(); }
    const JOB_INFO_1W* GetJobInfo() { return At<67, const JOB_INFO_1W*>(); }

    void Write(std::string_view text) { Write(text.data(), static_cast<u32>(text.size())); }
    void Write(std::span<const u8> bytes) { Write(bytes.data(), static_cast<u32>(bytes.size())); }
};

// Brackets a query with the device's state save and restore, when `wanted`.
class ScopedDeviceState {
public:
    ScopedDeviceState(CApiHostDevice& device, bool wanted)
        : m_pDevice(wanted ? &device : nullptr), m_state(wanted ? device.SaveState() : 0) {}
    ~ScopedDeviceState() {
        if (m_pDevice) m_pDevice->RestoreState(m_state);
    }
    ScopedDeviceState(const ScopedDeviceState&) = delete;
    ScopedDeviceState& operator=(const ScopedDeviceState&) = delete;

private:
    CApiHostDevice* m_pDevice;
    uptr m_state;
};

}  // namespace pcl5e
