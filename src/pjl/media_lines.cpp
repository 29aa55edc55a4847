// Media type, paper, tray and copies as PJL lines, with the decisions that go with them. No header sends these: the
// page setup says the same in PCL and VERBALINE.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/lookup.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr Entry<Media, std::string_view> kMediaWords[] = {
    {Media::Plain, "PLAIN"},
    {Media::Transparency, "TRANSPARENCY"},
    {Media::Bond, "BOND"},
    {Media::Recycled, "RECYCLED"},
    {Media::Vellum, "VELLUM"},
    {Media::Rough, "ROUGH"},
    {Media::Letterhead, "LETTERHEAD"},
    {Media::Color, "COLOR"},
    {Media::Prepunched, "PREPUNCHED"},
    {Media::Envelope, "ENVELOPE"},
    {Media::Cardstock, "CARDSTOCK"},
    {Media::Custom1, "CUSTOM1"},
    {Media::Custom2, "CUSTOM2"},
    {Media::Custom3, "CUSTOM3"},
    {Media::Custom4, "CUSTOM4"},
    {Media::Custom5, "CUSTOM5"},
    {Media::Custom6, "CUSTOM6"},
    {Media::Custom7, "CUSTOM7"},
    {Media::Custom8, "CUSTOM8"},
    {Media::IndexTabs, "INDEXTABS"},
    {Media::Labels, "LABELS"},
    {Media::Preprinted, "PREPRINTED"},
    {Media::Auto, "AUTO"},
    {Media::AutoAlt, "AUTO"},
    {Media::Coated, "COATED"},
    {Media::SecondSide, "SECONDSIDE"},
    {Media::Thick, "THICK"},
    {Media::HighQuality, "FINE"},
    {Media::Unspecified, "NONE"},
};

constexpr Entry<Paper, std::string_view> kPaperWords[] = {
    {Paper::Tabloid, "LEDGER"},
    {Paper::Ledger, "LEDGER"},
    {Paper::Legal, "LEGAL"},
    {Paper::Statement, "STATEMENT"},
    {Paper::Executive, "EXECUTIVE"},
    {Paper::A3, "A3"},
    {Paper::A4, "A4"},
    {Paper::A5, "A5"},
    {Paper::B4, "B4"},
    {Paper::B5, "B5"},
    {Paper::Folio, "FOLIO"},
    {Paper::Envelope9, "COM9"},
    {Paper::Envelope10, "COM10"},
    {Paper::EnvelopeDL, "DL"},
    {Paper::EnvelopeC5, "C5"},
    {Paper::EnvelopeC4, "C4"},
    {Paper::EnvelopeC6, "YOUKEI2"},
    {Paper::Youkei2, "YOUKEI2"},
    {Paper::EnvelopeMonarch, "MONARCH"},
    {Paper::EnvelopePersonal, "COM6"},
    {Paper::Envelope6, "COM6"},
    {Paper::EnvelopeYou4, "YOUKEI4"},
    {Paper::Youkei4, "YOUKEI4"},
    {Paper::Kakugata2, "KAKUGATA2"},
    {Paper::Nagagata3, "NAGAGATA3"},
    {Paper::Nagagata4, "NAGAGATA4"},
    {Paper::A6, "A6"},
    {Paper::B6, "B6"},
    {Paper::IsoB5, "ISOB5"},
    {Paper::OficioII, "OFICIO2"},
    {Paper::A3Wide, "A3WIDE"},
    {Paper::LedgerWide, "LDWIDE"},
    {Paper::Size12x18, "FB12X18"},
    {Paper::Size8K, "ROC8K"},
    {Paper::Size16K, "ROC16K"},
    {Paper::Size216x340, "FF8.5X13.5"},
    {Paper::Younaga3, "YOUNAGA3"},
    {Paper::JapanesePostcard, "JPOST"},
    {Paper::Hagaki, "JPOST"},
    {Paper::DoubleJapanesePostcard, "JPOSTD"},
    {Paper::OufukuHagaki, "JPOSTD"},
};

// From the host's paper source to the printer's tray number.
constexpr Entry<PaperSource, i32> kInputTrays[] = {
    {PaperSource::Upper, 2},    {PaperSource::Lower, 5},    {PaperSource::Middle, 3}, {PaperSource::Manual, 1},
    {PaperSource::Envelope, 4}, {PaperSource::Cassette, 2}, {PaperSource{257}, 6},    {PaperSource{258}, 7},
    {PaperSource{259}, 8},      {PaperSource{261}, 4},      {PaperSource{262}, 1},    {PaperSource{263}, 5},
    {PaperSource{264}, 5},      {PaperSource{265}, 6},      {PaperSource{266}, 7},    {PaperSource{268}, 3},
    {PaperSource{269}, 5},      {PaperSource{270}, 6},      {PaperSource{271}, 7},    {PaperSource{272}, 9},
    {PaperSource{273}, 5},      {PaperSource{274}, 6},      {PaperSource{275}, 8},    {PaperSource{276}, 9},
    {PaperSource{279}, 10},     {PaperSource{280}, 11},
};

}  // namespace

void CPDLInit::SendPJL_SETMEDIATYPE(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    if (!devMode || !HasMediaList(device)) return;
    const char* unlisted = OrBlank(CurrentModelOf(device)).TakesUnspecifiedMedia() ? "NONE" : "AUTO";
    const std::string_view word = Lookup(kMediaWords, devMode->MediaType()).value_or(unlisted);
    PjlWriter(device).Set("MEDIATYPE", OrBlank(JobSettingsOf(device)).HasPagesWithOwnSource() ? "AUTO" : word,
                          PjlEnd::Lf);
}

void CPDLInit::SendPJL_SETPAPER(CApiHostDevice& device) {
    if (!DevModeOf(device)) return;
    PjlWriter(device).Set("PAPER", Lookup(kPaperWords, SheetPaperCode(device)).value_or("LETTER"), PjlEnd::Lf);
}

void CPDLInit::SendPJL_SETKINTRAYSELECT(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    const DEVMODEW* devMode = DevModeOf(device);
    if (!settings || !devMode) return;
    i16 source = devMode->dmDefaultSource;
    if (OrBlank(DriverOf(device)).RemapsPaperSource()) source = settings->MapPaperSource(source);
    if (const auto tray = Lookup(kInputTrays, static_cast<PaperSource>(source))) {
        PjlWriter(device).Set("KINTRAYSELECT", "INTRAY" + Decimal(*tray), PjlEnd::Lf);
    }
}

void CPDLInit::SendPJL_SETCOPIES(CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    if (!driver) return;
    const i32 copies = RequestedCopies(device);
    PjlWriter pjl(device);
    if (IsCollationAsked(device)) {
        pjl.Set("QTY", driver->TakesCopiesFromDevMode() || CanCollateInPrinter(device) ? copies : 1, PjlEnd::CrLf);
    } else {
        pjl.Set("COPIES", copies, PjlEnd::CrLf);
    }
}

bool CPDLInit::IsReverseOrientation(CApiHostDevice& device) const {
    return IsOneOf(DecideOrientation(device), {PclOrientation::ReversePortrait, PclOrientation::ReverseLandscape});
}

Binding CPDLInit::GetDuplexMode(CApiHostDevice& device) {
    JobSettings* job = CurrentJobOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!job || !driver) return Binding{};

    const MdBase* model = CurrentModelOf(device);
    if (model && !CanPrintDuplex(*model, *driver)) job->ClearDuplex();
    const Binding asked = job->BindingEdge();
    if (!model || !IsDuplexJob(device)) return asked;
    if (asked != Binding::LongEdge && asked != Binding::ShortEdge) return Binding::LongEdge;
    return (asked == Binding::LongEdge) != ExchangesBindings(device) ? Binding::LongEdge : Binding::ShortEdge;
}

u16 CPDLInit::GetCopiesForCollation(CApiHostDevice& device) {
    const DriverSettings& driver = OrBlank(DriverOf(device));
    const bool collated = driver.TakesCollationFromJob() && IsCollationAsked(device);
    return collated && !driver.HasCopyDevice() ? GetPclCopies(device) : 1;
}

}  // namespace pcl5e
