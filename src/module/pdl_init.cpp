// The core of CPDLInit: its code page, the model switches and the text conversions that the writers share.
#include "module/pdl_init.h"

#include "host/records.h"
#include "support/code_page.h"

namespace pcl5e {
namespace {

// A switch is on unless the registry turns it off.
bool ReadModelSwitch(CApiHostDevice& device, const char* name) {
    u32 value = 1;
    u32 size = sizeof value;
    return !device.ReadRegistryValue(RegistryRoot::LocalMachine, kSharedFilesKey, name, &value, &size) || value != 0;
}

}  // namespace

CPDLInit::CPDLInit(PdlId pdlId) : m_nPdlId(pdlId), m_nCodePage(ChooseCodePage()) {}

bool CPDLInit::IsVerbaline(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    if (settings && settings->HasModelLanguageFlag()) return settings->GetModelVerbalineFlag();
    // The printer's own entry in the model list, as the host lays it out for this question.
    const MdBase* model = ModelRecordOf(device);
    return ReadModelSwitch(device, "IsVerbaline") && !(model && model->LacksVerbaline());
}

bool CPDLInit::IsUnicodeModel(CApiHostDevice& device) {
    return ReadModelSwitch(device, "IsUnicodeModel");
}

void CPDLInit::SetModelClass(CApiHostDevice& device) {
    const MdBase* model = CurrentModelOf(device);
    if (!model) return;
    m_bJapaneseEnvelopes |= model->HasJapaneseEnvelopes();
    m_bNewModelFeatures |= model->HasNewModelFeatures();
}

std::u16string CPDLInit::CopyString(std::string_view text, bool force) const {
    return WidenText(text, m_nCodePage, force);
}

std::string CPDLInit::CopyString(std::u16string_view text, bool force) const {
    return NarrowText(text, m_nCodePage, force);
}

}  // namespace pcl5e
