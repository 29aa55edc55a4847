// The host's fonts: the description of a run's font, its glyph bitmaps and outlines, and the printer's own fonts.
#pragma once

#include <string_view>

#include "host/host_object.h"
#include "platform/char_set.h"
#include "support/bits.h"
#include "support/text.h"

namespace pcl5e {

using platform::CharSet;

// The bits of FontInfo::dwFontFlags, by position.
enum class FontFlag : int {
    DeviceFont = 0,
    TrueType = 3,
    GlyphIndices = 4,     // the run's codes are glyph indices, not characters
    ItalicVariant = 6,    // the family's italic member
    KeyVariant = 8,       // of no meaning here, except that it keeps bitmap fonts apart in the font cache
    Emboldened = 9,       // simulated bold
    Slanted = 10,         // simulated italic
    BitmapDownload = 17,  // these two are the module's own marks
    OutlineDownload = 18,
};

constexpr char kFixedPitch = '1';
constexpr i32 kNormalWeight = 400;

// The font of a run. The module changes it during the call, and every later step of the call reads the changes.
struct FontInfo {
    u32 dwFontId;
    u32 dwDeviceFont;   // counted from 1; 0 for none
    f32 fTransform[6];  // m11, m12, m21, m22, then the translation
    u32 dwUnitsPerEm;
    u8 unread36[4];
    u32 dwCellHeight;  // in dots, low 16 bits; 0 when not given
    u32 dwCellWidth;
    u8 unread48[4];
    f32 fHeight;      // in points
    i32 nEscapement;  // in tenths of a degree
    u8 unread60[4];
    i32 nWeight;
    CharSet bCharSet;
    char bSpacingCode;
    u8 unread70[2];
    u32 dwFontVariant;
    u8 unread76[4];
    const char16_t* pwszFaceName;
    const char16_t* pwszFamilyName;
    const char16_t* pwszStyleName;
    u8 unread104[8];
    u32 dwFontFlags;

    bool Has(FontFlag flag) const { return Bit(dwFontFlags, static_cast<int>(flag)); }
    void Set(FontFlag flag, bool on = true) { SetBit(dwFontFlags, static_cast<int>(flag), on); }

    // The host may set the device-font flag without a number, and a number without the flag.
    bool IsDeviceFont() const { return Has(FontFlag::DeviceFont); }
    bool IsNumberedDeviceFont() const { return IsDeviceFont() && dwDeviceFont != 0; }
    bool HasNoDeviceFont() const { return !IsDeviceFont() && dwDeviceFont == 0; }

    bool IsTrueType() const { return Has(FontFlag::TrueType); }
    bool UsesGlyphIndices() const { return Has(FontFlag::GlyphIndices); }
    bool IsItalicVariant() const { return Has(FontFlag::ItalicVariant); }
    bool IsEmboldened() const { return Has(FontFlag::Emboldened); }
    bool IsSlanted() const { return Has(FontFlag::Slanted); }
    // The host may keep the mark of an earlier run in a font that substitution has since made a device font.
    bool IsBitmapDownload() const { return Has(FontFlag::BitmapDownload) && !IsDeviceFont(); }
    bool IsOutlineDownload() const { return Has(FontFlag::OutlineDownload); }

    bool IsHeavy() const { return nWeight > kNormalWeight; }
    bool WantsBold() const { return IsHeavy() || IsEmboldened(); }
    bool WantsItalic() const { return IsItalicVariant() || IsSlanted(); }
    bool IsShiftJis() const { return bCharSet == CharSet::ShiftJis; }
    bool IsFixedPitch() const { return bSpacingCode == kFixedPitch; }

    u16 CellHeight() const { return static_cast<u16>(dwCellHeight); }
    u16 CellWidth() const { return static_cast<u16>(dwCellWidth); }
    i32 EscapementDegrees() const { return nEscapement / 10; }

    // A missing name reads as empty.
    std::u16string_view FaceName() const { return TextAt(pwszFaceName); }
    std::u16string_view FamilyName() const { return TextAt(pwszFamilyName); }
    std::u16string_view StyleName() const { return TextAt(pwszStyleName); }

    void UseDeviceFont(u32 number) {
        Set(FontFlag::DeviceFont);
        dwDeviceFont = number;
    }
    void DropDeviceFont() {
        Set(FontFlag::DeviceFont, false);
        dwDeviceFont = 0;
    }
};
HOST_OFFSET(FontInfo, dwFontId, 0);
HOST_OFFSET(FontInfo, dwDeviceFont, 4);
HOST_OFFSET(FontInfo, fTransform, 8);
HOST_OFFSET(FontInfo, dwUnitsPerEm, 32);
HOST_OFFSET(FontInfo, dwCellHeight, 40);
HOST_OFFSET(FontInfo, dwCellWidth, 44);
HOST_OFFSET(FontInfo, fHeight, 52);
HOST_OFFSET(FontInfo, nEscapement, 56);
HOST_OFFSET(FontInfo, nWeight, 64);
HOST_OFFSET(FontInfo, bCharSet, 68);
HOST_OFFSET(FontInfo, bSpacingCode, 69);
HOST_OFFSET(FontInfo, dwFontVariant, 72);
HOST_OFFSET(FontInfo, pwszFaceName, 80);
HOST_OFFSET(FontInfo, pwszFamilyName, 88);
HOST_OFFSET(FontInfo, pwszStyleName, 96);
HOST_OFFSET(FontInfo, dwFontFlags, 112);

// Windows names the face for writing in columns with a leading "@".
constexpr bool IsVerticalFace(std::u16string_view faceName) {
    return faceName.starts_with(u'@');
}

// The face whose text is printer commands.
constexpr std::u16string_view kCommandFaceName = u"VERBALINE";

// A TrueType table's tag as it travels to and from the host: its bytes in memory spell the name.
constexpr u32 TableTag(const char (&name)[5]) {
    u32 tag = 0;
    for (int i = 3; i >= 0; --i) tag = tag << 8 | static_cast<u8>(name[i]);
    return tag;
}

// The tables and outlines of a TrueType font, in the host's memory.
class CApiHostGlyphSet : public HostObject {
public:
    using HostObject::HostObject;

    const u8* FindTable(u32 tag, u32* size) { return At<1, const u8*>(tag, size); }
    // False past the last table. Tag and checksum come in file byte order; `checksum` may be null.
    bool GetTableAt(u32 index, u32* tag, u32* length, u32* checksum) {
        return At<2, bool>(index, tag, length, checksum);
    }
    const u8* FindGlyph(u16 glyphId, u32* size) { return At<3, const u8*>(glyphId, size); }
    // In file byte order.
    u32 GetSfntVersion() { return At<4, u32>(); }
    u32 GetMaxGlyphSize(const u16* glyphIds, u32 count) { return At<5, u32>(glyphIds, count); }
};

// The same font, copied into the caller's buffer. With a null buffer both operations tell the size.
class CApiHostFontFile : public HostObject {
public:
    using HostObject::HostObject;

    u32 GetGlyphData(u16 glyphId, void* buffer) { return At<12, u32>(glyphId, buffer); }
    u32 GetFontData(u32 tag, void* buffer, u32 size) { return At<15, u32>(tag, u32{0}, buffer, size); }
};

class CApiHostFont : public HostObject {
public:
    using HostObject::HostObject;

    FontInfo* GetFontInfo() { return At<2, FontInfo*>(); }
    CApiHostFontFile* GetFontFile() { return At<6, CApiHostFontFile*>(); }
    CApiHostGlyphSet* GetGlyphSet() { return At<7, CApiHostGlyphSet*>(); }
};

// How the host's glyph bitmaps relate to the page, which N-up printing shrinks and may turn.
struct GlyphScaleInfo {
    u32 dwGlyphFlags;
    f32 fGlyphScale;

    static constexpr int kScaledBit = 0;
    static constexpr int kRotatedBit = 2;

    f32 Factor() const { return Bit(dwGlyphFlags, kScaledBit) ? fGlyphScale : 1.0F; }
    bool WantsRotatedGlyphs() const { return Bit(dwGlyphFlags, kRotatedBit); }
};
HOST_OFFSET(GlyphScaleInfo, dwGlyphFlags, 0);
HOST_OFFSET(GlyphScaleInfo, fGlyphScale, 4);

// Where a glyph's bitmap lies, seen from the glyph's position on the baseline. In dots; y grows downward.
struct GlyphBitmapRecord {
    u8 unread[8];
    i32 nOffsetX;
    i32 nOffsetY;
    i32 nWidth;
    i32 nHeight;
};
HOST_OFFSET(GlyphBitmapRecord, nOffsetX, 8);
HOST_OFFSET(GlyphBitmapRecord, nOffsetY, 12);
HOST_OFFSET(GlyphBitmapRecord, nWidth, 16);
HOST_OFFSET(GlyphBitmapRecord, nHeight, 20);

// The quarter turn in which a glyph is asked for. Which way round each goes is the host's business.
enum class GlyphRotation : i32 { Backward = -1, None = 0, Forward = 1 };

class CApiHostGlyph : public HostObject {
public:
    using HostObject::HostObject;

    const GlyphBitmapRecord* GetBitmap(GlyphRotation rotation) { return At<1, const GlyphBitmapRecord*>(rotation); }
    // Top row first, each padded to a whole byte, the leftmost dot in the highest bit, a set bit for ink.
    const u8* GetBits(GlyphRotation rotation) { return At<2, const u8*>(rotation); }
};

struct DeviceFontRecord {
    u8 unread[45];
    char bSpacing;
    u8 unread46[6];
    u16 wStyleFlag;

    bool IsStyledMember() const { return wStyleFlag != 0; }
};
HOST_OFFSET(DeviceFontRecord, bSpacing, 45);
HOST_OFFSET(DeviceFontRecord, wStyleFlag, 52);

// The fonts that live in the printer. Device font n has the index n - 1; the last is the command font.
class CApiHostFontTable : public HostObject {
public:
    using HostObject::HostObject;

    u16 GetCount() { return static_cast<u16>(At<1, u32>()); }
    const DeviceFontRecord* GetFontRecord(u32 index) { return At<3, const DeviceFontRecord*>(index); }
    const char16_t* GetStyleName(u32 index) { return At<5, const char16_t*>(index); }
    const char16_t* GetFaceName(u32 index) { return At<6, const char16_t*>(index); }
    // The PCL typeface number.
    u16 GetFontValue(u32 index) { return At<9, u16>(index); }
    // The PCL symbol set as number x 32 + letter - 64.
    const u16* GetSymbolSet(u32 index) { return At<13, const u16*>(index); }
};

}  // namespace pcl5e
