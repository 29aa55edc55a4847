// What the host knows of the printer model: its abilities, its lists of papers and trays, and its options.
#pragma once

#include "host/codes.h"
#include "host/host_object.h"
#include "support/bits.h"
#include "support/text.h"

namespace pcl5e {

// Builds of the firmware that differ from the rest in a point or two.
enum class ModelVariant : u32 {
    NumbersJobs = 7,
    SharedFeeder = 12,
    NoJobLines = 14,
    SingleExit = 15,
    NoAdaptiveCompression = 16,
    NoTimeout = 21,
};

// Which of the driver settings' two logins a model takes.
enum class LoginSource : u16 { First = 0, Second = 1 };

struct ModelId {
    u32 modelClass;
    u32 series;
    bool operator==(const ModelId&) const = default;
};

// The flag words are unaligned: read and write them by value, never through a reference.
#pragma pack(push, 2)
struct MdBase {
    u8 unread0[178];
    u16 wPdlCode;
    u8 unread180[4];
    u16 wFoldVariant;
    u8 unread186[4];
    u32 dwModelFlags0;
    u32 dwModelInfo;
    u32 dwModelFlags2;
    u32 dwModelFlags3;
    u32 dwModelFlags4;
    u32 dwModelFlags5;
    u32 dwModelFlags6;
    u32 dwModelFlags7;
    u8 unread222[28];
    u16 wModelSeries;
    u8 unread252[6];
    u16 wLoginSource;
    u8 unread260[10];
    u16 wPaperFeedMask[2];
    u8 unread274[14];
    u16 wJobNameSize;
    u8 unread290[6];
    u16 wEcoLevels;
    u16 wLoginIdAlt;
    u8 unread300[2];
    u16 wStapleCountMode;
    u8 unread304[4];
    u16 wColorDepthMode;
    u16 wOutputBinVariant;  // the number of the face-down tray, or 0

    // Which model it is. Series from 16 on outgrew their four bits and have a field of their own.
    u32 ModelClass() const { return Bits(dwModelInfo, 5, 8); }
    u32 SeriesBits() const { return Bits(dwModelInfo, 9, 12); }
    bool HasWideSeries() const { return Bit(dwModelFlags2, 30); }
    u32 ModelSeries() const { return HasWideSeries() ? wModelSeries : SeriesBits(); }
    ModelId Id() const { return {ModelClass(), ModelSeries()}; }
    ModelVariant VariantCode() const { return static_cast<ModelVariant>(Bits(dwModelFlags3, 7, 14)); }
    bool IsOlderFamily() const { return Bit(dwModelFlags0, 14); }
    bool HasJapaneseEnvelopes() const {
        return ModelClass() >= 3 && ModelSeries() >= 51 && !IsOneOf(ModelSeries(), {53, 60});
    }
    bool HasNewModelFeatures() const { return ModelClass() >= 3 && ModelSeries() >= 62; }

    // VERBALINE.
    bool LacksVerbaline() const { return Bit(dwModelFlags6, 6); }
    bool WantsVerbalineReset() const { return Bit(dwModelInfo, 20); }
    bool WantsPaperSizeReset() const { return Bit(dwModelFlags4, 4) || WantsVerbalineReset(); }
    bool WantsFOffAndFOn() const { return Bit(dwModelFlags4, 28); }
    bool TakesMediaTypeInJobBlock() const { return wPdlCode == 11; }
    bool WantsPageAccounting() const { return Bit(dwModelFlags4, 22); }
    bool AlwaysCountsSheets() const { return Bit(dwModelFlags6, 0); }

    // Colour, raster and fonts.
    bool IsColorModel() const { return Bit(dwModelFlags0, 0); }
    u32 ColorClass() const { return Bits(dwModelInfo, 26, 29); }
    bool TakesColorInPjl() const { return ColorClass() >= 4; }
    bool TakesColorAdjustment() const { return ColorClass() != 1 && ColorClass() != 3; }
    bool HasQuickColorCommand() const { return ColorClass() == 3; }
    bool TakesImageRefinement() const { return !IsColorModel() || ColorClass() != 1; }
    bool TakesFourBitsPerPixel() const { return Bits(dwModelFlags3, 24, 31) == 4; }
    bool HasUnscaledPatterns() const { return Bits(dwModelInfo, 0, 4) == 3; }
    bool RefusesAdaptiveCompression() const {
        return Bit(dwModelFlags5, 18) && VariantCode() == ModelVariant::NoAdaptiveCompression;
    }
    bool TakesAdaptiveCompression() const { return HasFinisher() && !RefusesAdaptiveCompression(); }
    bool HasFontFileOffsets() const { return Bit(dwModelInfo, 20); }

    // Paper and its sources.
    bool TakesA3AndB4() const { return Bit(dwModelInfo, 19); }
    bool TakesCustomPaper() const { return Bit(dwModelFlags2, 19); }
    bool TakesCassetteCommand() const { return Bit(dwModelFlags2, 17); }
    bool HasInsertTrayMapping() const { return Bit(dwModelInfo, 17); }
    bool TakesUnspecifiedMedia() const { return Bit(dwModelFlags5, 27); }
    bool FeedsOnlyLetterAndA4LongEdge() const { return Bit(dwModelFlags3, 3); }
    // Bit i marks entry i of the paper list as fed long edge first.
    u32 LongEdgeFeedMask() const { return wPaperFeedMask[0] | u32{wPaperFeedMask[1]} << 16; }

    // Duplex and booklets.
    bool TakesDuplexOption() const { return Bit(dwModelFlags0, 8); }
    bool HasDuplexUnit() const { return Bit(dwModelFlags0, 16); }
    bool AllowsManualDuplex() const { return Bit(dwModelFlags4, 17); }
    bool MakesBooklets() const { return Bit(dwModelFlags0, 13); }
    bool MakesBookletsWithoutCommand() const { return Bit(dwModelFlags2, 7); }

    // Copies, storage and finishing.
    bool Collates() const { return Bit(dwModelFlags2, 18); }
    bool CopiesDespiteStacker() const { return Bit(dwModelFlags0, 7); }
    bool HasSorter() const { return Bit(dwModelFlags0, 17); }
    bool HasSortVariant() const { return Bit(dwModelFlags0, 18); }
    bool TakesTandem() const { return Bit(dwModelFlags0, 26); }
    bool HasRetentionVariant() const { return Bit(dwModelFlags2, 25); }
    bool HasFinisher() const { return Bits(dwModelFlags4, 0, 1) != 0; }
    // Such a model takes its output bin, finishing and job storage in PJL; every other one in VERBALINE.
    bool TakesFinishingInPjl() const { return HasFinisher() && !IsOlderFamily(); }
    bool HasFinisherBins() const { return SeriesBits() != 5 && SeriesBits() != 13; }
    bool TakesFinishEdge() const { return Bit(dwModelFlags5, 17); }
    bool FoldsWhenSaddleStitching() const { return wFoldVariant == 3 || wFoldVariant == 5; }
    bool HasReverseFold() const { return Bit(dwModelFlags5, 7); }
    bool TakesJobStapleCount() const { return wStapleCountMode != 0; }

    // Names, codes and logins in the job header.
    bool TakesJobAccounting() const { return Bit(dwModelFlags0, 12); }
    bool QuotesAccountCode() const { return Bit(dwModelFlags2, 26); }
    bool TakesLongAccessCodes() const { return Bit(dwModelFlags6, 31); }
    bool TakesNamesWithoutStorage() const { return Bit(dwModelFlags4, 6); }
    bool TakesUtf8Names() const { return Bit(dwModelFlags4, 11); }
    bool TakesUserNameFromLogon() const { return Bit(dwModelFlags4, 19); }
    bool TakesUserNameFromAccount() const { return Bit(dwModelFlags4, 29); }
    bool HasCustomBoxes() const { return Bit(dwModelFlags4, 30); }
    bool TakesJobReference() const { return Bit(dwModelFlags4, 18); }
    bool DropsApplicationName() const { return Bit(dwModelFlags4, 19); }
    bool TakesLongNoticeAddress() const {
        return ModelClass() == 3 && IsOneOf(ModelSeries(), {36, 42, 43, 54, 55, 56, 57});
    }
    bool HasPrintManagerPolicy() const { return ModelClass() == 2 && IsOneOf(ModelSeries(), {18, 21}); }
    LoginSource Login() const { return static_cast<LoginSource>(wLoginSource); }
    bool TakesAlternateLoginId() const { return wLoginIdAlt != 0; }
    bool OmitsReadyMessage() const { return Bit(dwModelFlags4, 23) || Bit(dwModelFlags5, 28); }
    bool SkipsReadyMessageUtf8Test() const { return Bit(dwModelFlags4, 5); }

    // The job header's switches.
    bool OmitsTimeout() const { return Bit(dwModelFlags0, 24); }
    bool TakesEcoLevelForm() const { return Bit(dwModelFlags3, 22); }
    bool HasEcoLevels() const { return wEcoLevels != 0; }
    bool TakesSpoolPrint() const { return Bit(dwModelFlags5, 12); }
    bool HasNewColorProductNames() const { return Bit(dwModelFlags5, 21); }
    bool TakesTrapping() const { return Bit(dwModelFlags5, 22); }
    bool TakesPagesPerSheet() const { return Bit(dwModelFlags5, 24); }
    bool TakesSecurityWatermark() const { return Bit(dwModelFlags5, 29); }
    bool TakesHalfSpeed() const { return Bit(dwModelFlags5, 30); }
    bool TakesPrintGrays() const { return Bit(dwModelFlags6, 12); }
    bool TakesBarcodeWidthAdjust() const { return Bit(dwModelFlags6, 17); }
    bool TakesJobFinishNotice() const { return Bit(dwModelFlags6, 18); }
    bool TakesScreenMode() const { return Bit(dwModelFlags6, 20); }
    bool TakesQuietMode() const { return Bit(dwModelFlags6, 23); }
    bool TakesJobSuspend() const { return Bit(dwModelFlags6, 24); }
    bool TakesMoirePrevention() const { return Bit(dwModelFlags7, 0); }
    bool TakesSuperResolution() const { return Bit(dwModelFlags7, 2); }

    // Dialogs.
    bool HasContextHelp() const { return Bit(dwModelFlags2, 0); }
};
#pragma pack(pop)
HOST_OFFSET(MdBase, wPdlCode, 178);
HOST_OFFSET(MdBase, wFoldVariant, 184);
HOST_OFFSET(MdBase, dwModelFlags0, 190);
HOST_OFFSET(MdBase, dwModelInfo, 194);
HOST_OFFSET(MdBase, dwModelFlags2, 198);
HOST_OFFSET(MdBase, dwModelFlags3, 202);
HOST_OFFSET(MdBase, dwModelFlags4, 206);
HOST_OFFSET(MdBase, dwModelFlags5, 210);
HOST_OFFSET(MdBase, dwModelFlags6, 214);
HOST_OFFSET(MdBase, dwModelFlags7, 218);
HOST_OFFSET(MdBase, wModelSeries, 250);
HOST_OFFSET(MdBase, wLoginSource, 258);
HOST_OFFSET(MdBase, wPaperFeedMask, 270);
HOST_OFFSET(MdBase, wJobNameSize, 288);
HOST_OFFSET(MdBase, wEcoLevels, 296);
HOST_OFFSET(MdBase, wLoginIdAlt, 298);
HOST_OFFSET(MdBase, wStapleCountMode, 302);
HOST_OFFSET(MdBase, wColorDepthMode, 308);
HOST_OFFSET(MdBase, wOutputBinVariant, 310);

struct PaperRecord {
    u8 unread0[12];
    u16 wPaperNameId;  // a host string
    u8 unread14[2];
    u16 wPaperCode;
    u8 unread18[6];
    u16 wPaperWidth;  // in tenths of a millimetre
    u16 wPaperHeight;
    u8 unread28[4];
    u16 wLimitX;  // in dots at 600 dpi
    u16 wLimitY;
    u8 unread36[4];
    u16 wLimitXLandscape;
    u16 wLimitYLandscape;
    u8 bStapleable;
    u8 unread45[11];
    u8 bStapleableMixed;

    Paper PaperCode() const { return static_cast<Paper>(wPaperCode); }
};
HOST_OFFSET(PaperRecord, wPaperNameId, 12);
HOST_OFFSET(PaperRecord, wPaperCode, 16);
HOST_OFFSET(PaperRecord, wPaperWidth, 24);
HOST_OFFSET(PaperRecord, wPaperHeight, 26);
HOST_OFFSET(PaperRecord, wLimitX, 32);
HOST_OFFSET(PaperRecord, wLimitY, 34);
HOST_OFFSET(PaperRecord, wLimitXLandscape, 40);
HOST_OFFSET(PaperRecord, wLimitYLandscape, 42);
HOST_OFFSET(PaperRecord, bStapleable, 44);
HOST_OFFSET(PaperRecord, bStapleableMixed, 56);

struct InputBinRecord {
    u8 unread0[14];
    u16 wBinId;

    PaperSource Source() const { return static_cast<PaperSource>(wBinId); }
};
HOST_OFFSET(InputBinRecord, wBinId, 14);

struct OutputTrayRecord {
    u8 unread0[14];
    u16 wTrayType;

    bool HasOneHolePattern() const { return wTrayType == 25; }
    // Its finisher is told the corner itself, however the paper travels.
    bool StaplesNamedCorners() const {
        return wTrayType == 29 || wTrayType == 33 || (wTrayType >= 40 && wTrayType <= 44);
    }
};
HOST_OFFSET(OutputTrayRecord, wTrayType, 14);

// The finishers and trays that have rules of their own. The others differ only in the bin that they stand for, and the
// writers' tables list them by number.
enum class OutputType : u16 {
    None = 0,
    OffsetStacker = 4,
    MailboxStapler = 6,
    Sorter = 8,
    TwinStacker = 9,
    FinisherWithTray = 16,
    SubTray = 17,
    MailboxSorter = 18,
    Finisher = 19,
    BulkStacker = 21,
    LowerFinisher = 23,
    FoldTray = 34,
    FinisherAlt = 47,
    FaceUpMailbox = 61,
    FaceDownMailbox = 62,
    OneCornerStapler = 63,
    BookletTray = 69,
};

// The selected finisher or tray.
struct OutputOptionRecord {
    u8 unread0[14];
    u16 wOutputType;
    u8 unread16[2];
    u16 wOutputSubType;
    u8 bCollateStacker;

    OutputType Type() const { return static_cast<OutputType>(wOutputType); }
    bool IsChosen() const { return Type() != OutputType::None; }
    bool IsOffsetStacker() const { return Type() == OutputType::OffsetStacker; }
    bool IsSubTray() const { return Type() == OutputType::SubTray; }
    bool IsMailboxSorter() const { return Type() == OutputType::MailboxSorter; }
    bool IsBulkStacker() const { return Type() == OutputType::BulkStacker; }
    bool IsFoldTray() const { return Type() == OutputType::FoldTray; }
    bool IsBookletTray() const { return Type() == OutputType::BookletTray; }
    bool SortsCopiesItself() const {
        return bCollateStacker != 0 &&
               IsOneOf(Type(), {OutputType::MailboxSorter, OutputType::Finisher, OutputType::FinisherAlt});
    }
    bool IsFaceDownSideTray() const { return IsOneOf(wOutputType, {62, 71, 72}); }
    bool SelectsOptionStack() const { return wOutputSubType == 4; }
    bool SelectsLowerStack() const { return wOutputSubType == 5; }
};
HOST_OFFSET(OutputOptionRecord, wOutputType, 14);
HOST_OFFSET(OutputOptionRecord, wOutputSubType, 18);
HOST_OFFSET(OutputOptionRecord, bCollateStacker, 20);

struct ThinLineRecord {
    u8 unread0[14];
    u16 wThinLineLimit;
};
HOST_OFFSET(ThinLineRecord, wThinLineLimit, 14);

// Names the model's font file. Where `MdBase::HasFontFileOffsets`, there are two names, each at the offset from the
// record's start that a byte gives.
struct FontFileRecord {
    u8 unread0[16];
    u8 bFontFileOffset;
    u8 unread17[3];
    char16_t wszFontFile[kMaxPath];

    // Byte 22, which in the record's other form belongs to the name.
    u8 FontFileOffset2() const { return LowByte(wszFontFile[1]); }
};
HOST_OFFSET(FontFileRecord, bFontFileOffset, 16);
HOST_OFFSET(FontFileRecord, wszFontFile, 20);

enum class LegacyOption : size_t {
    PageProtect = 11,
    Sort = 15,
    Booklet = 16,
    Stapler = 17,
    HolePunch = 18,
    Cover = 19,
    InsertTray = 20,
    Input = 21,
    JobManagerCode = 22,
    MOutBin = 23,
    Tandem = 24,
    JobProcess = 25,
    Finish = 26,
    Quantity = 27,
    OutBin = 28,
    Ret = 29,
    JobReserve = 41,
};

// The job-header lines that a model of the older family knows.
struct LegacyOptionTable {
    i16 words[42];

    bool Has(LegacyOption option) const { return words[static_cast<size_t>(option)] < 0; }
};

}  // namespace pcl5e
