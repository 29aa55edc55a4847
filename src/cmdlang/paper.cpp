// The paper's size as the printer is told it: by its code, by its measures, by its name, and as the picture frame.
#include <algorithm>
#include <optional>

#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"
#include "support/lookup.h"

namespace pcl5e {
namespace {

// The parameters of SPSZ; only a few papers have the second.
struct SizeCode {
    i32 size;
    // Zero stands for no second parameter: SendVerbalineSPSZ then sends the size alone, so a
    // second parameter that is really 0 can't be entered in the table.
    i32 second = 0;
};

// Also the answer for A3 and B4 when they may not be used, and for a code below Paper::Custom that
// the table lacks.
constexpr SizeCode kA4Size{8};
constexpr SizeCode kCustomSize{19};

// Papers may share a size: Paper{270} has the 10 of A3 and differs only by its second parameter,
// 7. Paper::Custom has no row and gets 19 from the fallback in SizeCodeOf.
constexpr Entry<Paper, SizeCode> kSizeCodes[] = {
    {Paper::Letter, {6}},
    {Paper::Tabloid, {12}},
    {Paper::Ledger, {12}},
    {Paper::Legal, {7}},
    {Paper::Statement, {50}},
    {Paper::Executive, {5}},
    {Paper::A3, {10}},
    {Paper::A4, kA4Size},
    {Paper::A5, {13}},
    {Paper::B4, {11}},
    {Paper::B5, {9}},
    {Paper::Folio, {51}},
    {Paper::Envelope9, {16}},
    {Paper::Envelope10, {2}},
    {Paper::EnvelopeDL, {3}},
    {Paper::EnvelopeC5, {4}},
    {Paper::EnvelopeC4, {30}},
    {Paper::EnvelopeC6, {52}},
    {Paper::EnvelopeMonarch, {1}},
    {Paper::EnvelopePersonal, {17}},
    {Paper::JapanesePostcard, {31}},
    {Paper::Kakugata2, {45}},
    {Paper::Nagagata3, {46}},
    {Paper::Nagagata4, {48}},
    {Paper::DoubleJapanesePostcard, {32}},
    {Paper::EnvelopeYou4, {53}},
    {Paper::UserDefined, kCustomSize},
    {Paper::A6, {14}},
    {Paper::B6, {15}},
    {Paper::IsoB5, {18}},
    {Paper::Envelope6, {17}},
    {Paper::Hagaki, {31}},
    {Paper::OufukuHagaki, {32}},
    {Paper{269}, {21}},
    {Paper{270}, {10, 7}},
    {Paper{271}, {20}},
    {Paper{272}, {22}},
    {Paper{273}, {23}},
    {Paper{274}, {24}},
    {Paper{275}, {11, 5}},
    {Paper{276}, {8, 5}},
    {Paper{277}, {9, 6}},
    {Paper{278}, {8, 7}},
    {Paper::Youkei2, {52}},
    {Paper::Youkei4, {53}},
    {Paper::OficioII, {33}},
    {Paper::A3Wide, {36}},
    {Paper::LedgerWide, {37}},
    {Paper::Size12x18, {38}},
    {Paper::Size8K, {39}},
    {Paper::Size16K, {40}},
    {Paper::Measured1, kCustomSize},
    {Paper::Measured2, kCustomSize},
    {Paper::Measured3, kCustomSize},
    {Paper::Measured4, {33}},
    {Paper::Size216x340, {42}},
    {Paper{299}, {44}},
    {Paper{300}, {54}},
    {Paper{301}, {55}},
    {Paper::Younaga3, {47}},
};

// The words do not always follow the enumerators: Tabloid goes out as LEDGER, and EnvelopeC6
// shares YOUKEI_2 with Youkei2. A paper without a row is called CUSTOM, even if it has a row in
// kSizeCodes.
constexpr Entry<Paper, std::string_view> kKeywords[] = {
    {Paper::Letter, "LETTER"},
    {Paper::Tabloid, "LEDGER"},
    {Paper::Legal, "LEGAL"},
    {Paper::Statement, "STATEMENT"},
    {Paper::Executive, "EXECUTIVE"},
    {Paper::A3, "A3"},
    {Paper::A4, "A4"},
    {Paper::A5, "A5"},
    {Paper::B4, "B4"},
    {Paper::B5, "B5"},
    {Paper::Folio, "FOLIO"},
    {Paper::Envelope9, "ENVELOPE_9"},
    {Paper::Envelope10, "ENVELOPE_10"},
    {Paper::EnvelopeDL, "ENVELOPE_DL"},
    {Paper::EnvelopeC5, "ENVELOPE_C5"},
    {Paper::EnvelopeC4, "ENVELOPE_C4"},
    {Paper::EnvelopeC6, "YOUKEI_2"},
    {Paper::EnvelopeMonarch, "ENVELOPE_MONARCH"},
    {Paper::Kakugata2, "KAKUGATA_2"},
    {Paper::Nagagata3, "NAGAGATA_3"},
    {Paper::Nagagata4, "NAGAGATA_4"},
    {Paper::DoubleJapanesePostcard, "OUFUKU_HAGAKI"},
    {Paper::EnvelopeYou4, "YOUKEI_4"},
    {Paper::A6, "A6"},
    {Paper::B6, "B6"},
    {Paper::IsoB5, "B5_ISO"},
    {Paper::Envelope6, "ENVELOPE_6"},
    {Paper::StockForm, "STOCK_FORM"},
    {Paper::Hagaki, "HAGAKI"},
    {Paper::OufukuHagaki, "OUFUKU_HAGAKI"},
    {Paper::Youkei2, "YOUKEI_2"},
    {Paper::Youkei4, "YOUKEI_4"},
    {Paper::OficioII, "OFICIO_II"},
    {Paper::A3Wide, "A3_WIDE"},
    {Paper::LedgerWide, "LEDGER_WIDE"},
    {Paper::Size12x18, "_12_X_18"},
    {Paper::Size8K, "_8K"},
    {Paper::Size16K, "_16K"},
    {Paper::Size216x340, "_8_5_X_13_5"},
    {Paper::Younaga3, "YOUNAGA_3"},
};

// The papers to which only the newer models give a code of their own.
bool IsJapaneseEnvelope(Paper paper) {
    // IsEndFlapEnvelope also decides in ListedMeasures which heights grow by the flap, so a paper
    // added there changes its measures too, while one added here does not.
    return IsEndFlapEnvelope(paper) || paper == Paper::Younaga3;
}

// The papers that no model knows by a code: their measures stand in the paper list.
bool IsMeasuredPaper(Paper paper) {
    // Relies on the enumerators from Measured1 to Measured4 standing in unbroken order.
    return paper >= Paper::Measured1 && paper <= Paper::Measured4;
}

// What the model and the job allow. A flag that is false makes SizeCodeOf pass over the table row
// of the papers it concerns.
struct PaperSupport {
    bool a3AndB4;
    bool japaneseEnvelopes;
    bool colorJob;
};

// The exceptions come before the lookup because these papers have rows of their own, which would
// win otherwise. A3 without a3AndB4 gives 8, not 10.
SizeCode SizeCodeOf(Paper paper, PaperSupport support) {
    if (IsOneOf(paper, {Paper::A3, Paper::B4}) && !support.a3AndB4) return kA4Size;
    // NeedsMeasures says yes under the same condition, so that the custom code 19 is accompanied
    // by real measures. Change both together.
    if (IsJapaneseEnvelope(paper) && !support.japaneseEnvelopes) return kCustomSize;
    if (paper == Paper::Measured4 && !support.colorJob) return kCustomSize;
    return Lookup(kSizeCodes, paper).value_or(paper >= Paper::Custom ? kCustomSize : kA4Size);
}

std::string_view GetPaperKeyword(Paper paper, bool japaneseEnvelopes, bool metricNames) {
    constexpr std::string_view kCustom = "CUSTOM";
    if (IsJapaneseEnvelope(paper) && !japaneseEnvelopes) return kCustom;
    // Has to precede the lookup, whose row for this paper holds the name in inches.
    if (paper == Paper::Size216x340 && metricNames) return "_216_X_340";
    return Lookup(kKeywords, paper).value_or(kCustom);
}

bool NeedsMeasures(Paper paper, bool scaled, bool japaneseEnvelopes) {
    // Settled before the test on higher codes, so scaling has no say for these envelopes.
    if (IsJapaneseEnvelope(paper)) return !japaneseEnvelopes;
    // A higher code is a form of the system's when it comes from the device mode, but not in the model's own list.
    if (paper > Paper::Custom) return !scaled;
    return paper == Paper::Custom || paper == Paper::UserDefined || IsMeasuredPaper(paper);
}

// In millimetres or in inches.
struct Measures {
    f32 width;
    f32 height;
};

Measures CustomMeasures(const CustomSize& size) {
    // Custom sizes come in tenths of a millimetre or thousandths of an inch: 2100 gives 210 mm,
    // 8500 gives 8.5 inches.
    const f32 perUnit = size.metric ? 10 : 1000;
    return {static_cast<f32>(size.width) / perUnit, static_cast<f32>(size.height) / perUnit};
}

// An envelope goes through the printer with its flap open.
Measures ListedMeasures(const PaperRecord& paper, bool metric) {
    // The paper list is in tenths of a millimetre whichever unit is wanted, hence 254 to the inch:
    // 2970 gives 297 mm or about 11.69 inches.
    const f32 perUnit = metric ? 10 : 254;
    // The same flap in both units: 60 mm is about 2.36 inches.
    const f32 flap = metric ? 60 : 2.36F;
    const f32 height = static_cast<f32>(paper.wPaperHeight) / perUnit;
    return {static_cast<f32>(paper.wPaperWidth) / perUnit,
            IsEndFlapEnvelope(paper.PaperCode()) ? height + flap : height};
}

f32 MillimetersToInches(f32 millimetres) {
    return millimetres / 25.4F;
}

// In single precision, whose rounding decides the last decipoint.
u16 Decipoints(i32 dots, i32 resolution) {
    // There are 720 decipoints to the inch. If PrintResolution gives 600, a dot is 1.2 decipoints
    // and 4800 dots make 5760.
    const f32 perDot = 720.0F / static_cast<f32>(PrintResolution(resolution));
    // Negative dots count as 0, and the fraction is cut off, not rounded. The result has room for
    // 65535 decipoints, about 91 inches.
    return static_cast<u16>(static_cast<i64>(perDot * static_cast<f32>(std::max(dots, 0))));
}

}  // namespace

void CPDLInit::SendVerbalineSPSZ(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    const JobSettings* job = JobSettingsOf(device);
    if (!settings || !job) return;
    const std::optional<Paper> paper = KnownSheetPaperCode(device, *job);
    // The model decides only whether A3 and B4 have codes of their own; a job that prints them as A4 needs no model.
    const MdBase* model = ModelRecordOf(device);
    // Without a model, A3 still goes out as 8 if the job prints large paper as A4; otherwise
    // nothing is sent for it.
    if (!paper || (!model && IsOneOf(*paper, {Paper::A3, Paper::B4}) && !job->PrintsLargePaperAsA4())) return;

    // Stands ahead of the reading of m_bJapaneseEnvelopes, as in the other senders that use the
    // flag. Keep that order.
    SetModelClass(device);
    // A missing model counts as one without A3 and B4. The colour of the job is asked only for
    // Measured4, the one paper whose code depends on it.
    const SizeCode code = SizeCodeOf(*paper, {.a3AndB4 = model && model->TakesA3AndB4() && !job->PrintsLargePaperAsA4(),
                                              .japaneseEnvelopes = m_bJapaneseEnvelopes,
                                              .colorJob = *paper == Paper::Measured4 && settings->IsColorJob()});
    if (code.second != 0) return VerbalineOf(device).Command("SPSZ", {code.size, code.second});
    VerbalineOf(device).Command("SPSZ", {code.size});
}

// Depends on no job, paper or model, so unlike SendVerbalineSPSZ it has no case in which it sends
// nothing.
void CPDLInit::SendVerbalineSPSZReset(CApiHostDevice& device) {
    VerbalineOf(device).Command("SPSZ", {0, 0});
}

// Gives the measures of a paper that its code alone does not describe. It starts from the job's
// paper, where SendVerbalineSPSZ starts from the sheet's.
void CPDLInit::SendVerbalineSCSZ(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    SetModelClass(device);
    const std::optional<Paper> paper = KnownJobPaperCode(device, *job);
    if (!paper || !NeedsMeasures(*paper, job->IsScaled(), m_bJapaneseEnvelopes)) return;

    const CustomSize custom = job->IsScaled() ? job->CustomOutput() : job->CustomPaper();
    const PaperRecord* listed = SelectedPaperOf(device, job);
    // Judged by the selected record's own code, not by the one tested above. Without such a record
    // the custom size is used.
    const bool hasListedSize =
        listed && (IsMeasuredPaper(listed->PaperCode()) || IsJapaneseEnvelope(listed->PaperCode()));
    // Even when the listed size wins, the custom size still chooses between millimetres and
    // inches.
    const Measures measures = hasListedSize ? ListedMeasures(*listed, custom.metric) : CustomMeasures(custom);
    const VerbalineValue unit = custom.metric ? VerbalineValue::Word("m") : VerbalineValue::Word("i");
    VerbalineOf(device).Command(
        "SCSZ ", {VerbalineValue::Real(measures.width, 2), VerbalineValue::Real(measures.height, 2), unit});
}

// The offsets are always sent in inches and without a unit word, unlike the measures of SCSZ.
void CPDLInit::SendVerbalineRGST(CApiHostDevice& device, f32 xMillimetres, f32 yMillimetres) {
    VerbalineOf(device).Command("RGST ", {VerbalineValue::Real(MillimetersToInches(xMillimetres), 2),
                                          VerbalineValue::Real(MillimetersToInches(yMillimetres), 2)});
}

void CPDLInit::SendVerbalinePaperComment(CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    const PaperRecord* paper = CurrentPaperOf(device);
    if (!driver || !driver->WantsPrintManagerComments() || !paper) return;

    SetModelClass(device);
    VerbalineOf(device).Comment(
        {"Paper=", GetPaperKeyword(paper->PaperCode(), m_bJapaneseEnvelopes, driver->UsesMetricPaperNames())});
}

// An unknown printable area counts as empty and gives 0, here and for the height.
u16 CPDLInit::GetPictureFrameWidth(CApiHostDevice& device, i32 resolution) {
    return Decipoints(PrintableArea(device).value_or(Size{}).cx, resolution);
}

u16 CPDLInit::GetPictureFrameHeight(CApiHostDevice& device, i32 resolution) {
    return Decipoints(PrintableArea(device).value_or(Size{}).cy, resolution);
}

}  // namespace pcl5e
