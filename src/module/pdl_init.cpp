// The core of CPDLInit: its code page, the model switches and the text conversions that the writers share.
#include "module/pdl_init.h"

#include "host/records.h"
#include "platform/code_pages.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

// Western systems are left out: there a character's low byte is its code.
u32 ChooseCodePage() {
    const u32 codePage = platform::AnsiCodePage();
    return IsOneOf(codePage, {932, 936, 949, 950, 1256, 1255, 1250, 1254, 874, 1253, 1251}) ? codePage : 0;
}

// A switch is on unless the registry turns it off.
bool ReadModelSwitch(CApiHostDevice& device, const char* name) {
    u32 value = 1;
    u32 size = sizeof value;
    return !device.ReadRegistryValue(RegistryRoot::LocalMachine, kSharedFilesKey, name, &value, &size) || value != 0;
}

template <class Text>
Text WithinLimit(Text converted, bool inputWasEmpty, size_t limitWithTerminator) {
    if (inputWasEmpty || (!converted.empty() && converted.size() < limitWithTerminator)) return converted;
    DebugTrace("BaseDlg::CopyString(): Error - Could not convert the string!\n");
    return {};
}

}  // namespace

CPDLInit::CPDLInit(PdlId pdlId) : m_nPdlId(pdlId), m_nCodePage(ChooseCodePage()) {}

bool CPDLInit::IsVerbaline(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    if (settings && settings->HasModelLanguageFlag()) return settings->GetModelVerbalineFlag();
    const MdBase* model = ModelOf(device);
    return ReadModelSwitch(device, "IsVerbaline") && !(model && model->LacksVerbaline());
}

bool CPDLInit::IsUnicodeModel(CApiHostDevice& device) {
    return ReadModelSwitch(device, "IsUnicodeModel");
}

void CPDLInit::SetModelClass(CApiHostDevice& device) {
    const MdBase* model = ModelOf(device);
    if (!model) return;
    m_nModelClass = model->ModelClass();
    m_nModelSeries = model->ModelSeries();
    m_bJapaneseEnvelopes |= model->HasJapaneseEnvelopes();
    m_bNewModelFeatures |= model->HasNewModelFeatures();
}

std::u16string CPDLInit::CopyString(std::string_view text, bool force) const {
    constexpr size_t kMaxWide = 400;
    if (!force && m_nCodePage == 0) return WidenBytes(text);
    return WithinLimit(platform::ToWide(text, m_nCodePage), text.empty(), kMaxWide);
}

std::string CPDLInit::CopyString(std::u16string_view text, bool force) const {
    constexpr size_t kMaxBytes = 16384;
    if (!force && m_nCodePage == 0) return NarrowToLowBytes(text);
    return WithinLimit(platform::ToMultiByte(text, m_nCodePage), text.empty(), kMaxBytes);
}

}  // namespace pcl5e
