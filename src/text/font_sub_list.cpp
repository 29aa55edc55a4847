// Reads the stored substitution list in either of its forms, and resolves the device faces that it names.
#include "text/font_sub_list.h"

#include <algorithm>
#include <cstring>

#include "host/job_rules.h"
#include "support/lookup.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

// Turns the stored substitution list into pairs of a TrueType face and a device font number. The
// size of the data tells which form it has: the older one holds the numbers themselves, the other
// holds device face names. Those names are looked up in a list built from the host's font table,
// where a font's number is its index plus 1. Which faces enter that list depends on whether the
// model uses a bitmap font file.
constexpr size_t kMaxStoredName = 31;

struct FontSubRegRecord {
    char16_t wszTrueTypeFace[kMaxStoredName + 1];
    char16_t wszDeviceFace[kMaxStoredName + 1];
};
// The size is part of the stored format, since GetFontSubData tells the forms apart by it: 2 names
// of 32 characters of 2 bytes make 128.
static_assert(sizeof(FontSubRegRecord) == 128);

struct OlderFontSubRecord {
    char16_t wszTrueTypeFace[kMaxStoredName + 1];
    u16 wDeviceFont;
};
// One name of 64 bytes and a number of 2.
static_assert(sizeof(OlderFontSubRecord) == 66);

constexpr std::u16string_view kBitmapFontFiles[] = {u"ZvBitPCL.fdf", u"ZvBitPS.fdf"};

// These exist in one style only, so they are listed although they are not regular.
constexpr std::u16string_view kSingleStyleFaces[] = {u"ITC Zapf Chancery SWA", u"Audrey Two SWC"};

// Copied, not cast in place, because the stored bytes need not be aligned for a record. Bytes
// after the last whole record are ignored.
template <class Record>
std::vector<Record> RecordsIn(std::span<const u8> data) {
    std::vector<Record> records(data.size() / sizeof(Record));
    std::memcpy(records.data(), data.data(), records.size() * sizeof(Record));
    return records;
}

// "Helvetica Bold" in the style "Bold" is of the family "Helvetica".
std::u16string_view FamilyOf(std::u16string_view face, std::u16string_view style) {
    // For "Helvetica Bold" the style is found at 10, and the cut at 9 drops the space too. An
    // empty style is found at 0, which leaves the face whole.
    const size_t position = face.find(style);
    return position == face.npos || position == 0 ? face : face.substr(0, position - 1);
}

// The offset may be odd, and the name ends with the record at the latest.
std::u16string NameAt(const FontFileRecord& record, u8 offset) {
    return WideTextOf(std::span(reinterpret_cast<const u8*>(&record), sizeof record).subspan(offset));
}

bool IsBitmapFontFile(std::u16string_view name) {
    return IsListed(name, kBitmapFontFiles);
}

// Below, equal to or above 0. Code unit by code unit, so that the order is the same whatever the user's language.
int CompareDeviceFaceNames(std::u16string_view a, std::u16string_view b) {
    return a.compare(b);
}

bool IsFontDataFile(std::u16string_view name) {
    // A name without a dot gives an empty ending; the minimum keeps substr from throwing. The
    // ending starts at the first dot, so "a.b.fdf" does not count as a font data file.
    const std::u16string_view ending = name.substr(std::min(name.find(u'.'), name.size()));
    return ending == u".fdf" || ending == u".FDF";
}

}  // namespace

bool CFontSubList::DeviceFaceOrder::operator()(std::u16string_view a, std::u16string_view b) const {
    // Strictly below: equal names must give false, or the list could not recognise a name that it
    // already holds.
    return CompareDeviceFaceNames(a, b) < 0;
}

std::vector<FontSubRecord> CFontSubList::GetFontSubData() {
    const std::vector<u8> data = GetRegData("WlFontSubW");
    if (data.empty()) return {};
    // Tested first, so this form wins when both sizes divide the data: 4224 bytes are read as 33
    // of these records, not as 64 older ones.
    if (data.size() % sizeof(FontSubRegRecord) == 0) return FromRegRecords(data);
    if (data.size() % sizeof(OlderFontSubRecord) != 0) {
        DebugTrace("CFontSubList::GetFontSubData(): Error - Invalid Font Substitution Table!\n");
        return {};
    }
    std::vector<FontSubRecord> table;
    for (const OlderFontSubRecord& record : RecordsIn<OlderFontSubRecord>(data)) {
        table.push_back({std::u16string(TextOf(record.wszTrueTypeFace)), record.wDeviceFont});
    }
    return table;
}

// However long: the list's memory follows the bytes stored.
std::vector<u8> CFontSubList::GetRegData(const char* name) {
    constexpr u32 kAnySize = UINT32_MAX;
    u32 size = 0;
    // Asks for the size alone. A size other than 0 shows that the value exists even if the call
    // reports failure. An empty value that is read successfully also ends the search here, and the
    // alternate store is not asked.
    if (m_settings.ReadPrinterData(name, nullptr, &size) || size != 0) {
        return ReadPrinterData(m_settings, name, DataStore::Main, kAnySize);
    }
    if (m_settings.ReadPrinterDataAlt(name, nullptr, &size) || size != 0) {
        return ReadPrinterData(m_settings, name, DataStore::Alternate, kAnySize);
    }
    DebugTrace("CFontSubList::GetRegData(): Warning - Registry key not found!\n");
    return {};
}

std::vector<FontSubRecord> CFontSubList::FromRegRecords(std::span<const u8> data) {
    const DeviceFaces faces = BuildDeviceFontList();
    std::vector<FontSubRecord> table;
    for (const FontSubRegRecord& record : RecordsIn<FontSubRegRecord>(data)) {
        const auto face = faces.find(TextOf(record.wszDeviceFace));
        // A face that the printer lacks keeps its record with the number 0, which no listed font
        // has, as numbers start at 1.
        table.push_back({std::u16string(TextOf(record.wszTrueTypeFace)), face == faces.end() ? u16{0} : face->second});
    }
    return table;
}

CFontSubList::DeviceFaces CFontSubList::BuildDeviceFontList() {
    CApiHostFontTable* fonts = m_settings.GetDeviceFontTable();
    // With no font table, each record of the list resolves to 0.
    if (!fonts) return {};

    const u16 count = fonts->GetCount();
    DeviceFaces faces;
    for (u32 index = 0; index < count; ++index) {
        std::u16string_view face = TextAt(fonts->GetFaceName(index));
        const std::u16string_view style = TextAt(fonts->GetStyleName(index));
        const DeviceFontRecord* record = fonts->GetFontRecord(index);
        // Skipped without closing the gap, so the fonts after it keep their numbers.
        if (face == kCommandFaceName) continue;
        // The model is asked last, because that reads its records again for each font that gets so
        // far. On a bitmap font model a styled member that is not regular is left out, unless it
        // is one of the single-style faces, which keep their full name. Other fonts are listed by
        // family.
        if (record && record->IsStyledMember() && style != kRegularStyle && IsBitmapFontModel()) {
            if (!IsListed(face, kSingleStyleFaces)) continue;
        } else {
            face = FamilyOf(face, style);
        }
        AddDeviceFont(faces, face, static_cast<u16>(index + 1));
    }
    return faces;
}

// A name already listed keeps the number of its first, lowest-numbered font.
bool CFontSubList::AddDeviceFont(DeviceFaces& faces, std::u16string_view face, u16 number) {
    // Cut to the length that a stored record can hold, or a longer face would not be found by its
    // stored name. Faces that agree in their first 31 characters therefore share one entry.
    return faces.emplace(face.substr(0, kMaxStoredName), number).second;
}

bool CFontSubList::IsBitmapFontModel() {
    const CFuncTrace trace("CDeviceFonts::LoadModelData()1");
    const auto* record = static_cast<const FontFileRecord*>(m_settings.GetModelRecord(ModelList::FontFiles, 0));
    if (!record) return false;

    const CFuncTrace nameTrace("CDeviceFonts::LoadModelData()2");
    const MdBase* model = m_settings.GetCurrentModelData();
    // Without offsets the name is in the record's fixed field; with them it is found through an
    // offset into the record.
    if (!model || !model->HasFontFileOffsets()) return IsBitmapFontFile(TextOf(record->wszFontFile));
    if (!UsePrimaryFontFile()) {
        const std::u16string second = NameAt(*record, record->FontFileOffset2());
        // The second name counts if it ends like a font data file. Otherwise the first name
        // decides.
        if (IsFontDataFile(second)) return IsBitmapFontFile(second);
    }
    return IsBitmapFontFile(NameAt(*record, record->bFontFileOffset));
}

bool CFontSubList::UsePrimaryFontFile() {
    const MdBase* model = m_settings.GetCurrentModelData();
    // False sends IsBitmapFontModel to the second name first, so that is also the choice when
    // there are no driver settings.
    if (!model || !m_settings.GetDriverSettings()) return false;
    // IsBitmapFontModel calls this for models with offsets, so there the language alone decides:
    // Japanese takes the first name.
    return !model->HasFontFileOffsets() || LanguageOf(m_settings.GetLanguageId()) == Language::Japanese;
}

}  // namespace pcl5e
