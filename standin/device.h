// The stand-in's device object: it collects the job's bytes and answers from fields that its user sets.
#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/device.h"
#include "host/plug_in.h"
#include "standin/brush.h"
#include "standin/engine.h"
#include "standin/font.h"
#include "standin/settings.h"
#include "standin/surface.h"

namespace pcl5e::standin {

class PageLayout : public CApiHostPageLayout {
public:
    PageLayout();

    bool active = false;
    bool flagA = false;
    bool flagB = false;
    u32 sizePair = 0;
};

class Device : public CApiHostDevice {
public:
    Device();
    virtual ~Device() = default;

    // What has been written since the last call.
    std::string TakeOutput() { return std::exchange(output, {}); }

    std::string output;

    Settings settings;
    bool hasSettings = true;

    // The settings service's, unless set. A host may answer the two apart.
    std::optional<PlatformKind> platformKind;
    std::u16string documentName = u"Document";
    std::optional<JOB_INFO_1W> jobInfo;
    u32 copyCount = 1;
    // The values under HKEY_LOCAL_MACHINE that are read through the host, by "key\\name".
    std::map<std::string, u32> machineValues;
    std::map<std::string, std::string> machineTexts;

    // Every page ejects its sheet, and the plug-ins hear of its start.
    PageInfo pageInfo{0b11, 0};
    bool hasPageInfo = true;
    std::vector<PageEntry> pageEntries;
    std::optional<PageLayout> pageLayout;
    std::vector<PlugInItem> plugIns;
    // A host may give no list, or a count without its items.
    bool hasPlugInList = true;
    bool hasPlugInItems = true;

    Engine engine;
    bool hasEngine = true;
    // The printable area of an A4 sheet at 600 dpi.
    Surface pageSurface{{4760, 6814}};
    // What the module had created and has not yet destroyed.
    std::list<Surface> createdSurfaces;
    std::list<Pen> createdPens;
    bool failsCreation = false;
    // Given to every created surface.
    SystemBitmapMaker makeSystemBitmap;

    Fonts fonts;
    std::optional<GlyphScaleInfo> glyphScale = GlyphScaleInfo{0, 1};

    int savedStates = 0;  // saved and not yet restored
    int statesTaken = 0;  // saved at all, over the device's life
    std::optional<u32> reportedPages;

protected:
    // One call for each piece that the module hands over.
    virtual void Append(const void* data, u32 size);

private:
    static const Operation* Table();

    CApiHostSurface* OnCreateSurface(uptr);
    CApiHostPen* OnCreatePen(uptr);
    bool ReadRegistryValue(RegistryRoot root, const char* key, const char* name, void* buffer, u32* size);

    PlugInList m_plugInList{};
    u32 m_pageCount = 0;
};

}  // namespace pcl5e::standin
