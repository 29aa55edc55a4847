// The operations of the stand-in's device object, by position.
#include "standin/device.h"

#include <cstring>

#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

const HostObject::Operation* PageLayoutTable() {
    static const FunctionTable table{
        Bind(9, [](PageLayout& self) { return self.active; }),
        Bind(16, [](PageLayout& self) { return self.flagA; }),
        Bind(17, [](PageLayout& self) { return self.flagB; }),
        Bind(18, [](PageLayout& self) { return self.sizePair; }),
    };
    return table.Operations();
}

// As wide as a pointer, so that a module that kept only half of it would be caught.
constexpr uptr kStateToken = 0x5AFE0000'00000000;

// An object that takes itself off the list when the module destroys it.
template <class Object>
Object& CreateIn(std::list<Object>& objects) {
    // A list keeps the addresses and iterators of its other elements valid when one is added or
    // erased. The module's pointers and the `place` held by each callback rely on that, so a
    // vector would not do. The callback also refers to the list itself, which has to stay where it
    // is.
    const auto place = objects.emplace(objects.end());
    place->onDestroy = [&objects, place] { objects.erase(place); };
    return *place;
}

}  // namespace

PageLayout::PageLayout() : CApiHostPageLayout(PageLayoutTable()) {}

Device::Device() : CApiHostDevice(Table()) {}

const HostObject::Operation* Device::Table() {
    static const FunctionTable table{
        Bind<&Device::Append>(1),
        Bind(5, [](Device& self) { return self.documentName.c_str(); }),
        Bind(10, [](Device& self) -> const GlyphScaleInfo* { return self.glyphScale ? &*self.glyphScale : nullptr; }),
        Bind(11, [](Device& self) { return self.platformKind.value_or(self.settings.platformKind); }),
        Bind(12, [](Device& self) -> const PageInfo* { return self.hasPageInfo ? &self.pageInfo : nullptr; }),
        Bind(16, [](Device& self) -> CApiHostEngine* { return self.hasEngine ? &self.engine : nullptr; }),
        Bind(17, [](Device& self) -> CApiHostSettings* { return self.hasSettings ? &self.settings : nullptr; }),
        Bind(18,
             [](Device& self) -> const PlugInList* {
                 // Withholding the items leaves the count as it is. The list is a member,
                 // refreshed at each call, because the module receives a pointer to it.
                 const PlugInItem* items = self.hasPlugInItems ? self.plugIns.data() : nullptr;
                 self.m_plugInList = {items, static_cast<u32>(self.plugIns.size())};
                 return self.hasPlugInList ? &self.m_plugInList : nullptr;
             }),
        Bind(19, [](Device& self) -> CApiHostPageLayout* { return self.pageLayout ? &*self.pageLayout : nullptr; }),
        Bind(23, [](Device& self) -> CApiHostSurface* { return &self.pageSurface; }),
        Bind<&Device::OnCreateSurface>(29),
        Bind<&Device::OnCreatePen>(33),
        Bind<&Device::ReadRegistryValue>(35),
        Bind(44,
             [](Device& self) -> const PageEntry* {
                 return self.pageEntries.empty() ? nullptr : self.pageEntries.data();
             }),
        Bind(59,
             [](Device& self) -> uptr {
                 ++self.statesTaken;
                 // The token carries the depth of nesting: the first save gives kStateToken + 1, a
                 // second one kStateToken + 2. Entry 60 subtracts the result of a comparison, so
                 // only the latest open state counts as restored; giving back the first token
                 // while two are open changes nothing.
                 return kStateToken + ++self.savedStates;
             }),
        Bind(60, [](Device& self, uptr state) { self.savedStates -= state == kStateToken + self.savedStates; }),
        Bind(61, [](Device& self, u32 fontId, u32 code) { return self.fonts.GlyphOf(fontId, code); }),
        Bind(63, [](Device& self, uptr) { self.reportedPages = self.m_pageCount; }),
        Bind(65, [](Device& self, u32 count) { self.m_pageCount = count; }),
        Bind(66, [](Device& self) { return self.copyCount; }),
        Bind(67, [](Device& self) -> const JOB_INFO_1W* { return self.jobInfo ? &*self.jobInfo : nullptr; }),
    };
    return table.Operations();
}

void Device::Append(const void* data, u32 size) {
    // The explicit size keeps zero bytes, which binary printer data may contain.
    output.append(static_cast<const char*>(data), size);
}

CApiHostSurface* Device::OnCreateSurface(uptr) {
    if (failsCreation) return nullptr;
    Surface& surface = CreateIn(createdSurfaces);
    surface.makeSystemBitmap = makeSystemBitmap;
    return &surface;
}

CApiHostPen* Device::OnCreatePen(uptr) {
    if (failsCreation) return nullptr;
    Pen& pen = CreateIn(createdPens);
    pen.style = PenStyle::Of(DashStyle::Solid, EndCap::Flat, LineJoin::Miter);
    return &pen;
}

bool Device::ReadRegistryValue(RegistryRoot root, const char* key, const char* name, void* buffer, u32* size) {
    const std::string path = std::string(key) + '\\' + name;
    std::string bytes;
    // A path found in both maps answers with its number, given as the four raw bytes of the u32.
    if (const auto number = machineValues.find(path); number != machineValues.end()) {
        bytes.assign(reinterpret_cast<const char*>(&number->second), sizeof number->second);
    } else if (const auto text = machineTexts.find(path); text != machineTexts.end()) {
        // The closing zero counts as part of the value, so "abc" needs four bytes. It also makes
        // an empty text differ from a missing value, which leaves `bytes` empty.
        bytes = text->second + '\0';
    }
    // `*size` is the buffer's room on entry and the value's length on success. A refused call
    // changes neither it nor the buffer.
    if (root != RegistryRoot::LocalMachine || bytes.empty() || *size < bytes.size()) return false;
    *size = static_cast<u32>(bytes.size());
    std::memcpy(buffer, bytes.data(), bytes.size());
    return true;
}

}  // namespace pcl5e::standin
