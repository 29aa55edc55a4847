// The host's settings of one job. The block may end with its last field, so it is never copied whole.
#pragma once

#include "host/host_object.h"
#include "host/job_codes.h"
#include "support/bits.h"
#include "support/text.h"

namespace pcl5e {

// Lays a fixed byte map over the host's block of job settings and decodes its packed words through
// small inline methods. Most queries pick bits out of one word; a few combine other queries, so a
// change to a basic one reaches further than its own line. Nothing is cached: `ClearDuplex`,
// `SelectMailbox`, `ClearAnsiMailboxFlag` and `ForceMono` write into the words themselves, and
// whoever reads the same block afterwards sees the change. The offset list after the class pins
// the fields to their bytes, and a separate small block holds the watermark switch.
constexpr size_t kMaxMailboxes = 256;
constexpr size_t kInsertSheetCount = 10;

struct CarbonCopyEntry {
    u32 dwCopies;  // 0 when the set is not in use
    u8 unread[8];
};
// The size matters to the map: sixteen entries of 12 bytes fill 2464 to 2655, which puts
// `wCarbonCopies` at 2656.
static_assert(sizeof(CarbonCopyEntry) == 12);

// Measures are in tenths of a millimetre when `metric`, else in thousandths of an inch.
struct CustomSize {
    // The same number means different lengths by `metric`: 2100 is 210 mm when it is set, and 2.1
    // inches when it is not. Look at the flag before comparing or converting.
    u32 width;
    u32 height;
    bool metric;
};

// `dwRemoveAppName` is unaligned.
#pragma pack(push, 2)
struct alignas(4) JobSettings {
    // The number in an `unread` name is the byte offset at which that gap starts, so `unread20`
    // starts at 20. When a gap is split to name a new field, the pieces must add up to the old
    // length, or each later field moves.
    u8 unread0[16];
    // One word shared by unrelated settings: page drawing, output, the eco level, the ANSI mailbox
    // flag and more. Change single bits of it and never assign the whole word, or the other
    // settings are lost.
    u32 dwJobFlags;
    u8 unread20[44];
    u16 wDuplex;
    u16 wBinding;
    u16 wBooklet;
    u8 unread70[6];
    u32 dwCover;
    u16 wCoverTray;
    u8 unread82[2];
    u32 dwCoverVariant;
    u32 dwInsert;
    u32 dwInsertSheets[3];
    u16 wInsertBin;  // entry of the input-bin list
    u8 unread106[2];
    u32 dwLegacyInput;
    u16 wLegacyInputBin;  // entry of the input-bin list
    u8 unread114[2];
    u32 dwPageSource1;  // covers
    u8 unread120[8];
    u32 dwPageSource2;  // inserts
    u8 unread132[16];
    u32 dwPageSource3;  // separators
    u8 unread152[4];
    u32 dwJobNameFlags;
    // When its first character is zero, `CustomJobName` takes the name from `szJobName2` instead.
    char szCustomJobName[80];
    u32 dwJobStorage;
    char szMailboxName[8];
    u32 dwRetention;
    u32 dwJobProcess;
    char szBoxName[8];
    u32 dwTandemFlags;
    u32 dwCustomPaperWidth;
    u32 dwCustomPaperHeight;
    u8 unread280[4];
    u32 dwCustomPaperUnit;
    u8 unread288[32];
    u32 dwCustomOutputWidth;
    u32 dwCustomOutputHeight;
    u8 unread328[4];
    u32 dwCustomOutputUnit;
    u8 unread336[40];
    u16 wPaperIndex;  // entry of the paper list
    u8 unread378[2];
    u32 dwZoom;
    u8 unread384[18];
    u16 wMailbox;
    u16 wOutputTrayIndex;  // entry of the output-tray list
    u8 unread406[2];
    u16 wColorMode;
    u8 unread410[2];
    u32 dwMatchingFlags;
    u8 unread416[4];
    u32 dwMatchingSelect;
    u16 wMatchingMode;
    u8 unread426[2];
    u16 wColorOptions;
    u16 wStaple;
    u16 wPunch;
    u8 unread434[2];
    u16 wCopies;
    u8 unread438[6];
    // One bit for each mailbox: 8 words of 32 bits make the 256 of `kMaxMailboxes`. The bound
    // checks rely on that match, so the two change together.
    u32 dwMailboxSelect[8];
    u8 unread476[1];
    u8 bMailboxSelected;
    u8 unread478[2];
    u32 dwBarcode;
    u8 unread484[2];
    i16 nBrightness;
    i16 nContrast;
    u8 unread490[10];
    u16 wPagesPerSheet;
    u8 unread502[2];
    u32 dwNupLayout;
    u8 unread508[20];
    u32 dwResolutionVariant;
    u8 unread532[8];
    u32 dwResolutionConversion;
    u8 unread544[5];
    u8 bRetentionOn;
    u8 unread550[2];
    u32 dwColorAdjust;
    u8 unread556[4];
    i32 nHue;
    f32 fHueRed;
    f32 fHueYellow;
    f32 fHueGreen;
    f32 fHueCyan;
    f32 fHueBlue;
    f32 fHueMagenta;
    f32 fLightness;
    f32 fContrast;
    f32 fSaturation;
    f32 fRgbLevelRed;
    f32 fRgbLevelGreen;
    f32 fRgbLevelBlue;
    u32 dwColorAdjustOn;
    u16 wCustomMatching;
    u8 unread618[2];
    // A stored 1250 stands for 1.25 here, while in the gamma below 22 stands for 2.2. The two
    // scales differ, so a shared conversion would be wrong for one of them.
    i32 nCustomMatching[6];  // in thousandths
    i32 nCustomGamma;        // in tenths
    u16 wPatternCell;
    u8 unread650[26];
    u16 wDateStampStyle;
    u16 wColorPreset;
    u32 dwStatusReturn;
    u32 dwSendPort;
    char szSendAddr[16];  // twelve digits
    char szOperatorMsg[33];
    char szJobNameOverride[83];
    u32 dwLockKey;
    // 0 means that there is no clamp, so a clamp at exactly 0 cannot be expressed. The block is
    // aligned to 4 bytes only, so do not count on 8-byte alignment for this field.
    f64 dTextClampX;
    u8 unread832[16];
    u16 wJobSpoolPrint;
    u16 wUserBoxKind;
    u16 wUserBoxNumber;
    char szUserBoxPassword[17];
    u8 unread871[27];
    // Stands at byte 898, which is no multiple of 4. Without the packing the compiler would put
    // two bytes before it and shift the rest. Read it through the struct; an ordinary `u32`
    // pointer to it would be misaligned.
    u32 dwRemoveAppName;
    u16 wFinishEdge;
    u16 wFinishEdgePos;
    u8 unread906[32];
    u8 bNoDateStamp;
    u8 unread939[1];
    u16 wTrapping;
    u8 unread942[10];
    u8 bHalfSpeed;
    u8 unread953[47];
    u8 bColorRestrictOverride;
    u8 unread1001[27];
    u8 bForcePortrait;
    u8 unread1029[1];
    u16 wClipFlags;
    u32 dwBookletFold;
    u16 wJobStapleCount;
    u8 unread1038[2];
    char16_t wszPrintMgrUserId[322];
    u8 abPrintMgrPassword[130];  // scrambled
    u8 unread1814[2];
    u32 dwPrintFlags;
    u8 unread1820[192];
    u16 wAccessCodeForm1;  // private print
    u8 unread2014[6];
    u16 wAccessCodeForm2;  // stored job
    u8 bBarcodeWidthAdj;
    u8 unread2023[173];
    u16 wPageInsertList[50];
    u8 unread2296[164];
    u8 bCarbonCopy;
    u8 unread2461[3];
    CarbonCopyEntry CarbonCopyEntries[16];
    u16 wCarbonCopies;
    u8 unread2658[2];
    u16 wScreenMode;
    u8 unread2662[2];
    u8 bQuietMode;
    u8 unread2665[1691];
    char szJobName2[262];  // the whole field, up to byte 4618
    u8 bChinaRedAllowed;
    u8 unread4619[1];
    u32 dwDualColorPlane;
    u8 unread4624[2];
    u16 wFormWidth;  // in tenths of a millimetre
    u16 wFormLength;
    u8 unread4630[8];
    u16 wMoirePrevention;
    u16 wSuperResolution;
    u8 unread4642[6];
    u32 dwMixedBind;

    // Page layout and drawing.
    bool IsRotated180() const { return Bit(dwJobFlags, 2); }
    bool TurnsWithBinding() const { return Bit(dwJobFlags, 3); }
    bool WantsImageRefinement() const { return Bit(dwJobFlags, 4); }
    // The host places the page on its sheet, so drawing may lie beyond the page's edges.
    bool UsesPageLayout() const { return Bit(dwJobFlags, 28); }
    // A finishing edge alone turns cropping on. Page layout turns it off again, because there the
    // drawing may rightly reach past the page's edges and would be cut.
    bool CropsImagesToPage() const { return HasFinishEdge() && !UsesPageLayout(); }
    bool ClampsClipOrigin() const { return Bit(wClipFlags, 0); }
    // Either reason is enough, so text is clipped under page layout even when the clip flag is
    // clear.
    bool ClipsText() const { return UsesPageLayout() || ClampsClipOrigin(); }
    bool ClampsTextOrigin() const { return dTextClampX != 0; }
    bool ForcesPortrait() const { return bForcePortrait != 0; }
    // Bit 31 switches scaling off whatever the rest holds. Otherwise two 12-bit fields are
    // compared with 100, and one that differs is enough. With 100 in both, the word is 100 * 128 +
    // 100 * 524288 = 52441600 and the job is unscaled. A word of zero counts as scaled, since 0 is
    // not 100.
    bool IsScaled() const { return !Bit(dwZoom, 31) && (Bits(dwZoom, 7, 18) != 100 || Bits(dwZoom, 19, 30) != 100); }
    // 0 counts as one page as well, so a field that was never filled does not turn on N-up.
    bool HasOnePagePerSheet() const { return wPagesPerSheet <= 1; }
    // The N-up style that is kept under the booklet switch answers no here and no in `IsBooklet`;
    // ask `IsNupStyleBooklet` for it. A true booklet with two pages per sheet answers yes to both
    // this and `IsBooklet`.
    bool IsNup() const { return !HasOnePagePerSheet() && !IsNupStyleBooklet(); }
    bool HasAlternateNupLayout() const { return Bit(dwNupLayout, 3); }
    // The three bits can hold 0 to 7 and the cast checks nothing. As with the other enum getters
    // here, a caller must be ready for a value that has no enumerator.
    PatternCell GetPatternCell() const { return static_cast<PatternCell>(Bits(wPatternCell, 11, 13)); }

    // Paper.
    CustomSize CustomPaper() const {
        // Only the low four bits of the unit word count, and each nonzero value of them means
        // metric.
        return {dwCustomPaperWidth, dwCustomPaperHeight, Bits(dwCustomPaperUnit, 0, 3) != 0};
    }
    CustomSize CustomOutput() const {
        // The output size has a unit word of its own, so it may be metric while the paper size is
        // in inches. Bring both to one unit before comparing them.
        return {dwCustomOutputWidth, dwCustomOutputHeight, Bits(dwCustomOutputUnit, 0, 3) != 0};
    }
    bool PrintsLargePaperAsA4() const { return Bit(dwPrintFlags, 2); }

    // Duplex. Whether the job prints on both sides also depends on the device mode: see `IsDuplexJob`.
    bool HasPrinterDuplex() const { return Bit(wDuplex, 0); }
    bool IsManualDuplex() const { return Bit(wDuplex, 1); }
    bool HasEitherDuplex() const { return HasPrinterDuplex() || IsManualDuplex(); }
    // The guide page bit counts for manual duplex only; left set in any other job, it has no
    // effect here.
    bool WantsGuidePage() const { return IsManualDuplex() && Bit(wDuplex, 2); }
    bool HasDuplexOn() const { return Bit(wDuplex, 3); }
    Binding BindingEdge() const { return static_cast<Binding>(Bits(wBinding, 0, 13)); }
    // Clears the printer's duplex bit and the general one, but leaves manual duplex and its guide
    // page bit. `HasEitherDuplex` can therefore still be true afterwards.
    void ClearDuplex() {
        SetBit(wDuplex, 0, false);
        SetBit(wDuplex, 3, false);
    }

    // Booklet and folding. The booklet switch also serves a style of N-up that is no booklet.
    bool HasBookletOn() const { return Bit(wBooklet, 0); }
    // The top two bits tell the uses of the switch apart: 0x4001 is the N-up style, 0x0001 a
    // booklet. With bit 0 clear the top bits are ignored and both answers are no.
    bool IsNupStyleBooklet() const { return HasBookletOn() && Bits(wBooklet, 14, 15) == 1; }
    bool IsBooklet() const { return HasBookletOn() && !IsNupStyleBooklet(); }
    BookletDirection BookletOpening() const { return static_cast<BookletDirection>(Bits(wBooklet, 2, 3)); }
    u32 BookletSheetCount() const { return Bits(wBooklet, 4, 11); }
    u32 BookletFoldKind() const { return Bits(wBooklet, 12, 13); }
    // Looks at the fold bits alone, so it can be true while the booklet switch is off. Ask
    // `IsBooklet` too where that matters.
    bool IsFoldedBooklet() const { return BookletFoldKind() == 2; }
    bool HasTwoPartFold() const { return Bit(dwBookletFold, 0); }
    bool HasThreePartFold() const { return Bit(dwBookletFold, 1); }
    // The count does not depend on its switch. A word of 0x50D has the two-part fold on with a
    // count of 3, and a three-part count of 5 although that fold is off. Test the switch before
    // using a count; each goes up to 63.
    u32 TwoPartFoldCount() const { return Bits(dwBookletFold, 2, 7); }
    u32 ThreePartFoldCount() const { return Bits(dwBookletFold, 8, 13); }
    bool FoldsLeftUp() const { return Bit(dwBookletFold, 14); }
    bool FoldsOutside() const { return Bit(dwBookletFold, 15); }
    // This detail of the two-part fold lives in the binding word, not with the other fold bits in
    // `dwBookletFold`.
    bool PrintsTwoPartFoldOutside() const { return Bit(dwMixedBind, 0); }
    bool HasZFold() const { return Bit(dwMixedBind, 1); }
    bool IsMixedBinding() const { return Bit(dwMixedBind, 2); }

    // Stapling and punching. Each has a switch; the finisher is told to act only when a second bit is set as well.
    bool HasStapleOutput() const { return Bit(wStaple, 8); }
    bool HasStapleOn() const { return Bit(wStaple, 9); }
    // Needs both bits. In 0x0B02 bits 8 and 9 are set, so the job staples, with a position code of
    // 2 and a count of 2. In 0x0902 bit 9 is clear, so it does not, though position and count are
    // still filled.
    bool IsStapling() const { return HasStapleOutput() && HasStapleOn(); }
    StaplePosition Staple() const { return static_cast<StaplePosition>(Bits(wStaple, 0, 7)); }
    u32 StapleCount() const { return Bits(wStaple, 10, 15); }
    // Only the low byte is the count: 0x0102 gives 2. It is separate from `StapleCount`, which
    // comes from `wStaple`.
    u32 JobStapleCount() const { return LowByte(wJobStapleCount); }
    bool HasPunchOn() const { return Bit(wPunch, 15); }
    // The roles are placed differently from stapling: here the switch is the top bit and the
    // second bit is the one below it.
    bool IsPunching() const { return Bit(wPunch, 14) && HasPunchOn(); }
    PunchMode Punch() const { return static_cast<PunchMode>(Bits(wPunch, 0, 13)); }

    // The finishing edge. Of a mixed binding, the small paper is the one fed long edge first.
    bool HasFinishEdge() const { return Bit(wFinishEdge, 9); }
    FinishEdge Edge() const { return static_cast<FinishEdge>(Bits(wFinishEdge, 0, 7)); }
    EdgePosition EdgeChosenFor() const { return static_cast<EdgePosition>(Bits(wFinishEdge, 10, 11)); }
    // Two bits for each orientation, packed above the switch and the main edge. A word of 0x6200
    // gives code 2 for portrait and 1 for landscape. The large paper's pair is in
    // `wFinishEdgePos`, so both words must be kept together.
    FinishEdge SmallPaperEdge(bool portrait) const {
        return static_cast<FinishEdge>(portrait ? Bits(wFinishEdge, 12, 13) : Bits(wFinishEdge, 14, 15));
    }
    FinishEdge LargePaperEdge(bool portrait) const {
        return static_cast<FinishEdge>(portrait ? Bits(wFinishEdgePos, 0, 1) : Bits(wFinishEdgePos, 2, 3));
    }
    // Where one edge has to stand for the job, that of a mixed binding is the small paper's.
    FinishEdge MainEdge(bool portrait) const { return Edge() == FinishEdge::Mixed ? SmallPaperEdge(portrait) : Edge(); }

    // Output and collation.
    bool HasRotatedCollation() const { return Bit(dwJobFlags, 6); }
    bool CollatesInPrinter() const { return Bit(dwJobFlags, 7); }
    bool HasJobOffset() const { return Bit(dwJobFlags, 10); }
    bool HasFinishingOutput() const { return Bit(dwJobFlags, 11); }
    bool UsesLowerStack() const { return Bit(dwJobFlags, 12); }
    bool HasMailbox() const { return Bit(wMailbox, 12); }
    bool HasFaceDownTray() const { return Bit(wMailbox, 13); }
    // Stored from 0 but numbered from 1: 0x1003 has the mailbox bit set and gives number 4. With
    // no mailbox chosen the result is still at least 1, so test `HasMailbox` first.
    u32 MailboxNumber() const { return Bits(wMailbox, 0, 11) + 1; }
    bool HasCarbonCopies() const { return bCarbonCopy != 0; }
    bool WantsTandem() const { return Bit(dwTandemFlags, 0); }
    bool HasJobReserveOff() const { return Bit(dwTandemFlags, 1); }

    // Covers, inserts and separators.
    bool HasCover() const { return Bit(dwCover, 0); }
    // Front, back and printing are read from their own bits without asking the main switch
    // `HasCover`, so a caller that needs an active cover tests both.
    bool HasFrontCover() const { return Bit(dwCover, 1); }
    bool HasBackCover() const { return Bit(dwCover, 2); }
    bool PrintsOnCover() const { return Bit(dwCover, 3); }
    bool HasBookletCoverKind2() const { return Bit(dwCoverVariant, 0); }
    bool HasBookletCoverKind5() const { return Bit(dwCoverVariant, 1); }
    bool HasInserts() const { return Bit(dwInsert, 0); }
    bool InsertsAtPages() const { return Bit(dwInsert, 1); }
    // The sheet numbers are packed three to a word. `index` is below `kInsertSheetCount`.
    u32 InsertSheet(size_t index) const {
        // The first three numbers share `dwInsert` with the two switches in its lowest bits, hence
        // the shift by 2. Index 2 is bits 20 to 28 of `dwInsert`; index 4 is bits 9 to 17 of
        // `dwInsertSheets[0]`; the last, index 9, is the lowest nine bits of `dwInsertSheets[2]`.
        // Each number goes up to 511. Nothing checks the index, and from 12 on it would read past
        // the array.
        const u32 word = index < 3 ? dwInsert >> 2 : dwInsertSheets[index / 3 - 1];
        const int low = static_cast<int>(index % 3) * 9;
        return Bits(word, low, low + 8);
    }
    bool HasSeparators() const { return Bit(dwLegacyInput, 0); }
    bool CopiesOntoSeparators() const { return Bit(dwLegacyInput, 1); }
    bool HasCoverSource() const { return Bit(dwPageSource1, 0); }
    bool HasBackCoverSource() const { return Bit(dwPageSource1, 2); }
    bool HasInsertSource() const { return Bit(dwPageSource2, 0); }
    bool HasSeparatorSource() const { return Bit(dwPageSource3, 0); }
    // Asks the first bit of each source word. The back cover's bit alone does not make this true.
    bool HasPagesWithOwnSource() const { return HasCoverSource() || HasInsertSource() || HasSeparatorSource(); }

    // Job storage.
    bool IsStored() const { return Bit(dwJobStorage, 20); }
    StorageMode Storage() const { return static_cast<StorageMode>(Bits(dwJobStorage, 0, 19)); }
    bool StoresWithAccessCode() const { return Bit(dwJobStorage, 21); }
    bool StoresUnderDisplayText() const { return Bit(dwJobStorage, 22); }
    bool PrivatePrintTakesOneShotCode() const { return Bit(wAccessCodeForm1, 0); }
    bool StoredJobTakesOneShotCode() const { return Bit(wAccessCodeForm2, 2); }
    bool IsRetained() const { return Bit(dwRetention, 30); }
    RetentionMode Retention() const { return static_cast<RetentionMode>(Bits(dwRetention, 0, 29)); }
    bool HasJobProcess() const { return Bit(dwJobProcess, 30); }
    // The mode bits may hold `UserBox` while storage is switched off, so both are tested. A caller
    // that uses `Storage` directly needs the same check on `IsStored`.
    bool GoesToUserBox() const { return IsStored() && Storage() == StorageMode::UserBox; }
    // Means something only while `HasJobProcess` is true; the switch is bit 30 of the same word
    // and is not part of the value.
    JobProcess Process() const { return static_cast<JobProcess>(Bits(dwJobProcess, 0, 29)); }
    bool HasSpecificUserBox() const { return wUserBoxKind == 1; }
    bool HasBarcode() const { return Bit(dwBarcode, 0); }
    bool HasBarcodeOnAllPages() const { return Bit(dwBarcode, 1); }
    bool HasBarcodeText() const { return Bit(dwBarcode, 2); }
    u32 BarcodePosition() const { return Bits(dwBarcode, 3, 6); }

    // Virtual mailboxes. A record beyond the selection's last bit cannot be selected.
    bool IsMailboxSelected(size_t index) const {
        // Index 70 is bit 6 of word 2. The bound is tested first, so that a larger index never
        // reaches the array.
        return index < kMaxMailboxes && Bit(dwMailboxSelect[index / 32], static_cast<int>(index % 32));
    }
    void SelectMailbox(size_t index, bool selected = true) {
        // An index out of range is dropped without a sign to the caller. `bMailboxSelected` and
        // the ANSI flag are not touched, so code that relies on them has to set them itself.
        if (index < kMaxMailboxes) SetBit(dwMailboxSelect[index / 32], static_cast<int>(index % 32), selected);
    }
    // The ANSI platform keeps the first mailbox's selection among the job flags.
    bool HasAnsiMailboxFlag() const { return Bit(dwJobFlags, 26); }
    void ClearAnsiMailboxFlag() { SetBit(dwJobFlags, 26, false); }

    // Colour and print quality.
    ColorMode Color() const { return static_cast<ColorMode>(Bits(wColorMode, 0, 2)); }
    // Replaces the three mode bits and keeps the others. The arithmetic runs in 32 bits, so the
    // result is narrowed back to the field's 16.
    void ForceMono() { wColorMode = static_cast<u16>((wColorMode & ~7U) | static_cast<u32>(ColorMode::Mono)); }
    bool AsksMono() const { return Bit(dwPrintFlags, 1); }
    bool OverridesColorRestriction() const { return bColorRestrictOverride != 0; }
    bool HasGrayOption() const { return Bit(wColorOptions, 3); }
    bool AsksFourBitsPerPixel() const { return Bit(wColorOptions, 4); }
    bool HasHighGloss() const { return Bit(wColorOptions, 5); }
    bool ResolvesToMono() const { return Bit(wColorOptions, 6); }
    bool ComesOutMono() const {
        // An automatic job is mono when the separate bit says that it was resolved so. `AsksMono`
        // reads another word and plays no part, so a caller that heeds it must ask for it as well.
        return Color() == ColorMode::Mono || (Color() == ColorMode::Automatic && ResolvesToMono());
    }
    ColorPreset Preset() const { return static_cast<ColorPreset>(wColorPreset); }
    bool HasColorModeVariant() const { return Bit(wColorOptions, 7); }
    bool HasMatchingOff() const { return Bit(dwMatchingFlags, 1); }
    bool OmitsMatchingCommand() const { return Bit(dwMatchingFlags, 2); }
    bool SelectsMatchingMode() const { return Bit(dwMatchingSelect, 0); }
    u32 MatchingMode() const { return Bits(wMatchingMode, 0, 3); }
    // Mode 6 is the one that uses custom matching; the variant and white point getters below do
    // not check it themselves.
    bool HasCustomMatching() const { return MatchingMode() == 6; }
    u32 CustomMatchingVariant() const { return Bits(wCustomMatching, 0, 3); }
    // Four bits, so 0 to 15. A table indexed with it needs sixteen entries or a check.
    u32 WhitePointIndex() const { return Bits(wCustomMatching, 4, 7); }
    bool HasColorAdjust() const { return dwColorAdjustOn != 0; }
    ColorAdjustKind ColorAdjust() const { return static_cast<ColorAdjustKind>(Bits(dwColorAdjust, 0, 1)); }
    HueMode Hue() const { return static_cast<HueMode>(Bits(dwColorAdjust, 2, 4)); }
    // 0 to 15, taken from the middle of the shared flag word; bit 24, just above it, already
    // belongs to `WantsSystemInfo`.
    u32 EcoLevel() const { return Bits(dwJobFlags, 20, 23); }
    bool PrintsGrays() const { return Bit(dwJobFlags, 30); }
    bool HasRaisedRasterQuality() const { return Bit(dwResolutionVariant, 0); }
    u32 ScreenMode() const { return Bits(wScreenMode, 0, 3); }
    Switch MoirePrevention() const { return static_cast<Switch>(wMoirePrevention); }
    Switch SuperResolution() const { return static_cast<Switch>(wSuperResolution); }

    // The job's name and its other header lines.
    bool HasCustomJobName() const { return Bit(dwJobNameFlags, 0); }
    // The result is a view and owns no characters, so it must not outlive this block or a change
    // to its names. It does not ask `HasCustomJobName`; the caller does.
    std::string_view CustomJobName() const { return szCustomJobName[0] ? TextOf(szCustomJobName) : TextOf(szJobName2); }
    bool RemovesApplicationName() const { return Bit(dwRemoveAppName, 0); }
    // Tells only the style. The switch `bNoDateStamp` is a field of its own and is not looked at
    // here.
    bool HasUnderscoreDateStamp() const { return wDateStampStyle == 7; }
    bool WantsSystemInfo() const { return Bit(dwJobFlags, 24); }
    bool WantsStatusReturn() const { return Bit(dwStatusReturn, 0); }
    bool WantsLockKey() const { return Bit(dwLockKey, 0); }
    bool WantsSpoolPrint() const { return Bit(wJobSpoolPrint, 1); }
};
#pragma pack(pop)
// The list ties the fields to the host's layout, by name and byte offset. A new named field
// belongs here too, with the offset that its neighbours give: the field before it starts at 16 and
// takes 4 bytes, so what follows starts at 20.
HOST_OFFSET(JobSettings, dwJobFlags, 16);
HOST_OFFSET(JobSettings, wDuplex, 64);
HOST_OFFSET(JobSettings, wBinding, 66);
HOST_OFFSET(JobSettings, wBooklet, 68);
HOST_OFFSET(JobSettings, dwCover, 76);
HOST_OFFSET(JobSettings, wCoverTray, 80);
HOST_OFFSET(JobSettings, dwCoverVariant, 84);
HOST_OFFSET(JobSettings, dwInsert, 88);
HOST_OFFSET(JobSettings, dwInsertSheets, 92);
HOST_OFFSET(JobSettings, wInsertBin, 104);
HOST_OFFSET(JobSettings, dwLegacyInput, 108);
HOST_OFFSET(JobSettings, wLegacyInputBin, 112);
HOST_OFFSET(JobSettings, dwPageSource1, 116);
HOST_OFFSET(JobSettings, dwPageSource2, 128);
HOST_OFFSET(JobSettings, dwPageSource3, 148);
HOST_OFFSET(JobSettings, dwJobNameFlags, 156);
HOST_OFFSET(JobSettings, szCustomJobName, 160);
HOST_OFFSET(JobSettings, dwJobStorage, 240);
HOST_OFFSET(JobSettings, szMailboxName, 244);
HOST_OFFSET(JobSettings, dwRetention, 252);
HOST_OFFSET(JobSettings, dwJobProcess, 256);
HOST_OFFSET(JobSettings, szBoxName, 260);
HOST_OFFSET(JobSettings, dwTandemFlags, 268);
HOST_OFFSET(JobSettings, dwCustomPaperWidth, 272);
HOST_OFFSET(JobSettings, dwCustomPaperHeight, 276);
HOST_OFFSET(JobSettings, dwCustomPaperUnit, 284);
HOST_OFFSET(JobSettings, dwCustomOutputWidth, 320);
HOST_OFFSET(JobSettings, dwCustomOutputHeight, 324);
HOST_OFFSET(JobSettings, dwCustomOutputUnit, 332);
HOST_OFFSET(JobSettings, wPaperIndex, 376);
HOST_OFFSET(JobSettings, dwZoom, 380);
HOST_OFFSET(JobSettings, wMailbox, 402);
HOST_OFFSET(JobSettings, wOutputTrayIndex, 404);
HOST_OFFSET(JobSettings, wColorMode, 408);
HOST_OFFSET(JobSettings, dwMatchingFlags, 412);
HOST_OFFSET(JobSettings, dwMatchingSelect, 420);
HOST_OFFSET(JobSettings, wMatchingMode, 424);
HOST_OFFSET(JobSettings, wColorOptions, 428);
HOST_OFFSET(JobSettings, wStaple, 430);
HOST_OFFSET(JobSettings, wPunch, 432);
HOST_OFFSET(JobSettings, wCopies, 436);
HOST_OFFSET(JobSettings, dwMailboxSelect, 444);
HOST_OFFSET(JobSettings, bMailboxSelected, 477);
HOST_OFFSET(JobSettings, dwBarcode, 480);
HOST_OFFSET(JobSettings, nBrightness, 486);
HOST_OFFSET(JobSettings, nContrast, 488);
HOST_OFFSET(JobSettings, wPagesPerSheet, 500);
HOST_OFFSET(JobSettings, dwNupLayout, 504);
HOST_OFFSET(JobSettings, dwResolutionVariant, 528);
HOST_OFFSET(JobSettings, dwResolutionConversion, 540);
HOST_OFFSET(JobSettings, bRetentionOn, 549);
HOST_OFFSET(JobSettings, dwColorAdjust, 552);
HOST_OFFSET(JobSettings, nHue, 560);
HOST_OFFSET(JobSettings, fHueRed, 564);
HOST_OFFSET(JobSettings, fHueYellow, 568);
HOST_OFFSET(JobSettings, fHueGreen, 572);
HOST_OFFSET(JobSettings, fHueCyan, 576);
HOST_OFFSET(JobSettings, fHueBlue, 580);
HOST_OFFSET(JobSettings, fHueMagenta, 584);
HOST_OFFSET(JobSettings, fLightness, 588);
HOST_OFFSET(JobSettings, fContrast, 592);
HOST_OFFSET(JobSettings, fSaturation, 596);
HOST_OFFSET(JobSettings, fRgbLevelRed, 600);
HOST_OFFSET(JobSettings, fRgbLevelGreen, 604);
HOST_OFFSET(JobSettings, fRgbLevelBlue, 608);
HOST_OFFSET(JobSettings, dwColorAdjustOn, 612);
HOST_OFFSET(JobSettings, wCustomMatching, 616);
HOST_OFFSET(JobSettings, nCustomMatching, 620);
HOST_OFFSET(JobSettings, nCustomGamma, 644);
HOST_OFFSET(JobSettings, wPatternCell, 648);
HOST_OFFSET(JobSettings, wDateStampStyle, 676);
HOST_OFFSET(JobSettings, wColorPreset, 678);
HOST_OFFSET(JobSettings, dwStatusReturn, 680);
HOST_OFFSET(JobSettings, dwSendPort, 684);
HOST_OFFSET(JobSettings, szSendAddr, 688);
HOST_OFFSET(JobSettings, szOperatorMsg, 704);
HOST_OFFSET(JobSettings, szJobNameOverride, 737);
HOST_OFFSET(JobSettings, dwLockKey, 820);
HOST_OFFSET(JobSettings, dTextClampX, 824);
HOST_OFFSET(JobSettings, wJobSpoolPrint, 848);
HOST_OFFSET(JobSettings, wUserBoxKind, 850);
HOST_OFFSET(JobSettings, wUserBoxNumber, 852);
HOST_OFFSET(JobSettings, szUserBoxPassword, 854);
HOST_OFFSET(JobSettings, dwRemoveAppName, 898);
HOST_OFFSET(JobSettings, wFinishEdge, 902);
HOST_OFFSET(JobSettings, wFinishEdgePos, 904);
HOST_OFFSET(JobSettings, bNoDateStamp, 938);
HOST_OFFSET(JobSettings, wTrapping, 940);
HOST_OFFSET(JobSettings, bHalfSpeed, 952);
HOST_OFFSET(JobSettings, bColorRestrictOverride, 1000);
HOST_OFFSET(JobSettings, bForcePortrait, 1028);
HOST_OFFSET(JobSettings, wClipFlags, 1030);
HOST_OFFSET(JobSettings, dwBookletFold, 1032);
HOST_OFFSET(JobSettings, wJobStapleCount, 1036);
HOST_OFFSET(JobSettings, wszPrintMgrUserId, 1040);
HOST_OFFSET(JobSettings, abPrintMgrPassword, 1684);
HOST_OFFSET(JobSettings, dwPrintFlags, 1816);
HOST_OFFSET(JobSettings, wAccessCodeForm1, 2012);
HOST_OFFSET(JobSettings, wAccessCodeForm2, 2020);
HOST_OFFSET(JobSettings, bBarcodeWidthAdj, 2022);
HOST_OFFSET(JobSettings, wPageInsertList, 2196);
HOST_OFFSET(JobSettings, bCarbonCopy, 2460);
HOST_OFFSET(JobSettings, CarbonCopyEntries, 2464);
HOST_OFFSET(JobSettings, wCarbonCopies, 2656);
HOST_OFFSET(JobSettings, wScreenMode, 2660);
HOST_OFFSET(JobSettings, bQuietMode, 2664);
HOST_OFFSET(JobSettings, szJobName2, 4356);
HOST_OFFSET(JobSettings, bChinaRedAllowed, 4618);
HOST_OFFSET(JobSettings, dwDualColorPlane, 4620);
HOST_OFFSET(JobSettings, wFormWidth, 4626);
HOST_OFFSET(JobSettings, wFormLength, 4628);
HOST_OFFSET(JobSettings, wMoirePrevention, 4638);
HOST_OFFSET(JobSettings, wSuperResolution, 4640);
// The last field ends at byte 4652, which is also the size of the struct. A field added after it
// would lie beyond a block that ends here.
HOST_OFFSET(JobSettings, dwMixedBind, 4648);

// A block apart from the job settings and outside their packing. Its one named field stands at 20,
// a multiple of 4, so ordinary alignment puts it in place.
struct WatermarkSettings {
    u8 unread0[20];
    i32 nWatermarkOn;

    // Every nonzero value counts as on, negative ones included, since the field is signed and
    // compared only with 0.
    bool HasSecurityWatermark() const { return nWatermarkOn != 0; }
};
HOST_OFFSET(WatermarkSettings, nWatermarkOn, 20);

}  // namespace pcl5e
