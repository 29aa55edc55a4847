// The operations of the stand-in's settings service, by position.
#include "standin/settings.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/job_rules.h"
#include "platform/code_pages.h"
#include "standin/english_strings.h"
#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

// Answers the module's questions about job, model, paper and printer from the plain fields of a
// Settings object, which its owner may change between calls. Table ties numbered positions to
// methods and small lambdas; the constructor hands it to the base class and then fills in a simple
// A4 job. An empty optional, a flag in `missing` or an absent key turns into null, false or a
// fallback, so a record can be withheld on purpose. Records are given out as pointers into the
// object, not as copies, so they last only as long as the field behind them.
struct KnownPaper {
    Paper code;
    u16 width;  // in tenths of a millimetre
    u16 height;
    const char16_t* name;
};
constexpr KnownPaper kPapers[] = {
    {Paper::A4, 2100, 2970, u"A4"}, {Paper::Letter, 2159, 2794, u"Letter"},       {Paper::A3, 2970, 4200, u"A3"},
    {Paper::A5, 1480, 2100, u"A5"}, {Paper::Nagagata4, 900, 2050, u"Nagagata 4"},
};
// The names get ids in the order of kPapers: 500 for A4, 501 for Letter and so on.
constexpr u16 kFirstPaperNameId = 500;

// What a PCL printer cannot reach, in dots at 600 dpi: on both sides together, and at top and bottom together.
constexpr Size kMargins = {284, 200};

// An inch is 254 tenths of a millimetre, and the division rounds down: 2100 at 600 dpi gives 4960
// dots, and 2970 gives 7015.
constexpr i32 Dots(i32 tenthsOfMillimetre, i32 resolution) {
    return tenthsOfMillimetre * resolution / 254;
}

PaperRecord RecordOf(const KnownPaper& paper, u16 nameId) {
    PaperRecord record{};
    record.wPaperNameId = nameId;
    record.wPaperCode = static_cast<u16>(paper.code);
    record.wPaperWidth = paper.width;
    record.wPaperHeight = paper.height;
    record.wLimitX = Dots(paper.width, 600) - kMargins.cx;
    record.wLimitY = Dots(paper.height, 600) - kMargins.cy;
    // For landscape the paper's sides change places but the margins do not. A4 gives 4676 by 6815
    // upright, and 7015 - 284 = 6731 by 4960 - 200 = 4760 on its side.
    record.wLimitXLandscape = Dots(paper.height, 600) - kMargins.cx;
    record.wLimitYLandscape = Dots(paper.width, 600) - kMargins.cy;
    record.bStapleable = record.bStapleableMixed = 1;
    return record;
}

template <class Record>
Record* OrNull(std::optional<Record>& record) {
    return record ? &*record : nullptr;
}

// Null past the end lets a caller walk a list without knowing its length, which ModelRecordCount
// gives for papers alone. The pointer is lost when the vector grows.
template <class Record>
const void* EntryOrNull(const std::vector<Record>& list, u32 index) {
    return index < list.size() ? &list[index] : nullptr;
}

// type_identity_t keeps the fallback out of the deduction, so that a literal such as 0 or u""
// converts to the map's value type.
template <class Key, class Value>
Value ValueOr(const std::map<Key, Value>& map, const Key& key, std::type_identity_t<Value> otherwise) {
    const auto found = map.find(key);
    return found == map.end() ? otherwise : found->second;
}

// With no capacity given, the caller answers for the room, as it does with the driver core.
template <class Char>
void CopyOut(Char* out, const std::basic_string<Char>& text, size_t capacity = SIZE_MAX) {
    // The capacity counts the closing zero: 5 lets through four characters and the zero, and 0
    // writes nothing at all.
    if (capacity != 0) out[text.copy(out, std::min(text.size(), capacity - 1))] = 0;
}

// On entry *size is the room in the buffer, and on return always the size of the value, even on
// failure. A caller can thus ask with a null buffer first. With room for 4 and a value of 10 bytes
// the answer is false, *size is 10 and the buffer is untouched.
bool ReadBytes(const void* value, size_t valueSize, void* buffer, u32* size) {
    const u32 room = std::exchange(*size, static_cast<u32>(valueSize));
    if (!buffer) return true;
    if (room < valueSize) return false;
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (valueSize != 0) std::memcpy(buffer, value, valueSize);
    return true;
}

bool ReadData(const std::map<std::string, std::vector<u8>>& store, const char* name, void* buffer, u32* size) {
    const auto found = store.find(name);
    if (found != store.end()) return ReadBytes(found->second.data(), found->second.size(), buffer, size);
    *size = 0;
    return false;
}

std::u16string Widen(const char* text) {
    return platform::ToWide(text, platform::kSystemCodePage);
}

std::string Narrow(const char16_t* text) {
    return platform::ToMultiByte(text, platform::kSystemCodePage);
}

const HostObject::Operation* FileNamesTable() {
    // Built on the first call and shared by all FileNames objects, so it holds nothing of a single
    // one; the tag comes from self.
    static const FunctionTable table{Bind(1, [](FileNames& self, const char16_t* pattern, char16_t* out, u32 capacity) {
        std::u16string name = pattern;
        // Replaces the first %s alone; a pattern without one is copied as it is.
        if (const size_t place = name.find(u"%s"); place != name.npos) name.replace(place, 2, self.tag);
        CopyOut(out, name, capacity);
    })};
    return table.Operations();
}

}  // namespace

FileNames::FileNames() : CApiHostFileNames(FileNamesTable()) {}

Settings::Settings() : CApiHostSettings(Table()), strings(EnglishStrings()) {
    for (const KnownPaper& paper : kPapers) {
        // The id is worked out before the record is added, so the list's size is still the new
        // record's index.
        papers.push_back(RecordOf(paper, kFirstPaperNameId + papers.size()));
        strings[papers.back().wPaperNameId] = paper.name;
    }
    // Has to follow the loop, because it looks the paper up in the list filled there.
    SelectPaper(Paper::A4);

    job.wCopies = 1;
    job.wPagesPerSheet = 1;
    job.dwZoom = 100U << 7 | 100U << 19;
    job.wBinding = static_cast<u16>(Binding::LongEdge);
    devMode.dmOrientation = 1;
    devMode.dmCopies = 1;
    devMode.dmDuplex = 1;
    devMode.dmDefaultSource = static_cast<i16>(PaperSource::Auto);
    devMode.dmPrintQuality = devMode.dmYResolution = 600;
    devMode.dmMediaType = static_cast<u32>(Media::Plain);
    StoreText(fontFile.emplace().wszFontFile, u"Resident.fdf");
}

void Settings::SelectPaper(Paper code) {
    // Set first, because CurrentPaper searches by it. A code that is not in the list stays set,
    // while the job keeps the index and form size of the paper before.
    devMode.dmPaperSize = static_cast<i16>(code);
    const PaperRecord* paper = CurrentPaper();
    if (!paper) return;
    job.wPaperIndex = paper - papers.data();
    job.wFormWidth = paper->wPaperWidth;
    job.wFormLength = paper->wPaperHeight;
}

const PaperRecord* Settings::CurrentPaper() const {
    const auto found = std::find_if(papers.begin(), papers.end(),
                                    [&](const PaperRecord& paper) { return paper.PaperCode() == devMode.PaperCode(); });
    return found == papers.end() ? nullptr : &*found;
}

// Gives the paper upright whatever the orientation, so callers turn it themselves. A paper that is
// not in the list counts as A4, the first of kPapers.
Size Settings::PageSize() const {
    const i32 resolution = PrintResolution(devMode.dmPrintQuality);
    const PaperRecord* paper = CurrentPaper();
    return {Dots(paper ? paper->wPaperWidth : kPapers[0].width, resolution),
            Dots(paper ? paper->wPaperHeight : kPapers[0].height, resolution)};
}

Size Settings::PrintableArea(u32 orientationCode) const {
    const i32 resolution = PrintResolution(devMode.dmPrintQuality);
    Size page = PageSize();
    if (orientationCode == static_cast<u32>(OrientationKind::Landscape)) std::swap(page.cx, page.cy);
    // The margins are given for 600 dpi and scaled: at 300 they are 142 and 100. They are taken
    // off after the turn, so they belong to the page as it is read and not to the sheet.
    return {page.cx - kMargins.cx * resolution / 600, page.cy - kMargins.cy * resolution / 600};
}

void* Settings::JobRecord(JobRecordKind kind, u32 /*index*/) {
    // Comes before the test for a withheld job, so a watermark can still be had without one.
    if (kind == JobRecordKind::Watermark) return OrNull(watermark);
    if (missing.job) return nullptr;
    // A list entry takes the job's place here alone; position 76 goes on giving `job`, so the two
    // ways can answer differently.
    return jobListEntry ? &*jobListEntry : &job;
}

const void* Settings::ModelRecord(ModelList list, u32 index) {
    switch (list) {
        case ModelList::Base:
            if (missing.model || index != 0) return nullptr;
            return modelListEntry ? &*modelListEntry : &model;
        case ModelList::Papers: return EntryOrNull(papers, index);
        // The address of the flag serves as a mark that a list exists; there is no media record
        // behind it.
        case ModelList::Media: return hasMediaList ? &hasMediaList : nullptr;
        case ModelList::InputBins: return EntryOrNull(inputBins, index);
        case ModelList::OutputTrays: return EntryOrNull(outputTrays, index);
        case ModelList::FontFiles: return OrNull(fontFile);
    }
    return nullptr;
}

// The driver core promises a count for the paper list alone.
i32 Settings::ModelRecordCount(ModelList list) {
    return list == ModelList::Papers ? static_cast<i32>(papers.size()) : 0;
}

bool Settings::LookUpKeyword(const char* name, ModelKeywordRecord* record) {
    const auto found = keywords.find(name);
    return found != keywords.end() && StoreText(record->szText, found->second);
}

// Leaves *code alone when it answers false, so the caller's own value stays in force.
bool Settings::FindCodeOverride(CodeKind kind, u32 one, u32 value, u32* code, uptr) {
    const auto found = codeOverrides.find({kind, value});
    if (one != 1 || found == codeOverrides.end()) return false;
    *code = found->second;
    return true;
}

void Settings::CopyString(u32 id, char16_t* buffer, u32 capacity, uptr, uptr, uptr) {
    // A loadString function takes over entirely, and the strings map is then not asked. Without
    // it, an unknown id gives an empty string.
    if (loadString) return loadString(id, buffer, capacity);
    CopyOut(buffer, ValueOr(strings, id, u""), capacity);
}

bool Settings::ReadUserValue(const char16_t* name, char16_t* buffer, u32* size, uptr) {
    const auto found = userValues.find(name);
    if (found == userValues.end()) return false;
    // Sizes are in bytes and include the closing zero: a value of three characters needs 8. For an
    // unknown name *size stays as it was, unlike in ReadData.
    return ReadBytes(found->second.c_str(), (found->second.size() + 1) * sizeof(char16_t), buffer, size);
}

const HostObject::Operation* Settings::Table() {
    using Self = Settings;
    // The numbers are what the module calls by, so an operation must keep its position whatever
    // its place in this list. Where a lambda spells out its return type, a pointer becomes one to
    // the base or const type before it is handed over. The table is static and shared, so the
    // lambdas capture nothing and reach the object through their first parameter.
    static const FunctionTable table{
        Bind(11, [](Self& s) { return s.platformKind; }),
        Bind(12, [](Self& s) -> const DEVMODEW* { return s.missing.devMode ? nullptr : &s.devMode; }),
        Bind<&Self::JobRecord>(17),
        Bind<&Self::ModelRecord>(21),
        Bind<&Self::ModelRecordCount>(22),
        Bind(36,
             [](Self& s, const char* name, void* out, u32* size) { return ReadData(s.printerData, name, out, size); }),
        Bind<&Self::LookUpKeyword>(59),
        Bind(68, [](Self& s) { return s.missing.driver ? nullptr : &s.driver; }),
        Bind(71, [](Self& s, Size* area, u32 orientationCode, uptr) { *area = s.PrintableArea(orientationCode); }),
        Bind(74, [](Self& s, u32 code) { return code == 0 ? s.jobOrientation : static_cast<OrientationKind>(code); }),
        Bind(76, [](Self& s) { return s.missing.job ? nullptr : &s.job; }),
        Bind(77, [](Self& s) -> const MdBase* { return s.missing.model ? nullptr : &s.model; }),
        Bind<&Self::CurrentPaper>(78),
        Bind(83, [](Self& s, u32 source) { return ValueOr(s.remappedSources, source, static_cast<i16>(source)); }),
        Bind(84, [](Self& s) -> const OutputOptionRecord* { return OrNull(s.outputOption); }),
        Bind(85, [](Self& s) -> const ThinLineRecord* { return OrNull(s.thinLine); }),
        Bind(88, [](Self& s) -> const LegacyOptionTable* { return OrNull(s.legacyOptions); }),
        Bind(89, [](Self& s) -> CApiHostFontTable* { return s.deviceFonts ? &*s.deviceFonts : nullptr; }),
        Bind<&Self::FindCodeOverride>(90),
        Bind(93, [](Self& s) { return s.languageId; }),
        Bind<&Self::CopyString>(94),
        Bind(99, [](Self& s) -> const SystemInfoStrings* { return OrNull(s.systemInfo); }),
        Bind(117, [](Self& s, const char* name, void* out,
                     u32* size) { return ReadData(s.printerDataAlt, name, out, size); }),
        Bind(139, [](Self& s) { return s.verbalineFlag.has_value(); }),
        Bind(163, [](Self& s) { return s.verbalineFlag.value_or(false); }),
        Bind(212, [](Self& s) -> CApiHostFileNames* { return OrNull(s.fileNames); }),
        Bind(242, [](Self& s) { return s.newFinisher; }),
        Bind(243, [](Self&, char16_t* out, const char16_t* text) { CopyOut(out, std::u16string(text)); }),
        Bind(244, [](Self& s, const char* name) { s.userValues.erase(Widen(name)); }),
        Bind(245, [](Self& s) { return s.boxSourceFlag; }),
        Bind(246, [](Self& s) { return s.boxSourceMode; }),
        Bind(247, [](Self& s) -> const char16_t* { return s.missing.texts ? nullptr : s.driverDirectory.c_str(); }),
        Bind(248, [](Self& s) -> const char16_t* { return s.missing.texts ? nullptr : s.languageText.c_str(); }),
        Bind(249,
             [](Self& s, Size* size, uptr) {
                 *size = s.PageSize();
                 // Turned by the orientation in devMode, whereas position 71 goes by the code that
                 // the caller passes.
                 if (s.devMode.IsLandscape()) std::swap(size->cx, size->cy);
             }),
        Bind(250, [](Self& s) { return s.printerName.c_str(); }),
        Bind(251, [](Self& s) { return s.printerNameAlt.c_str(); }),
        Bind(252, [](Self& s) { return s.clientJob; }),
        Bind(253, [](Self& s) { return s.clientJobAlt; }),
        Bind(254, [](Self& s) { return s.colorJob; }),
        Bind(255, [](Self& s, u8 selector) { return ValueOr(s.pdlIds, selector, 0); }),
        Bind(256, [](Self&, char16_t* out, const char* text, uptr) { CopyOut(out, Widen(text)); }),
        Bind(257, [](Self&, char16_t* out, u32 room, const char* text, uptr) { CopyOut(out, Widen(text), room); }),
        // A remote session adds its number to a printer's name.
        Bind(258,
             [](Self&, char* name) {
                 // Cuts the name in place: "Office (redirected 3)" becomes "Office", and a name
                 // without the addition is left as it is.
                 if (char* addition = std::strstr(name, " (redirected ")) *addition = 0;
             }),
        Bind<&Self::ReadUserValue>(259),
        Bind(260, [](Self&, char* out, const char16_t* text, uptr) { CopyOut(out, Narrow(text)); }),
        Bind(261, [](Self&, char* out, u32 room, const char16_t* text, uptr) { CopyOut(out, Narrow(text), room); }),
        Bind(262,
             [](Self& s, const char* name, const void* data, u32 /*type*/, u32 size) {
                 const auto* bytes = static_cast<const u8*>(data);
                 // Replaces the whole value under that name. It goes into the store that position
                 // 117 reads, not the one behind 36. A refused write changes nothing and answers
                 // false.
                 if (!s.refusesWrites) s.printerDataAlt[name].assign(bytes, bytes + size);
                 return !s.refusesWrites;
             }),
    };
    return table.Operations();
}

}  // namespace pcl5e::standin
