// The VERBALINE commands for what is printed on and where it is taken from: media type and paper source.
#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"
#include "support/lookup.h"

namespace pcl5e {
namespace {

struct MediaType {
    i32 code;
    std::string_view keyword;
};

constexpr MediaType kAutoMedia{0, "AUTO"};
constexpr MediaType kUnspecifiedMedia{99, "UNSPECIFIED"};

constexpr Entry<Media, MediaType> kMediaTypes[] = {
    {Media::Plain, {1, "PLAIN"}},
    {Media::Transparency, {2, "TRANSPARENCY"}},
    {Media::Bond, {5, "BOND"}},
    {Media::Recycled, {6, "RECYCLE"}},
    {Media::Vellum, {7, "VELLUM"}},
    {Media::Rough, {8, "ROUGH"}},
    {Media::Letterhead, {9, "LETTERHEAD"}},
    {Media::Color, {10, "COLOR"}},
    {Media::Prepunched, {11, "PREPUNCHED"}},
    {Media::Envelope, {12, "ENVELOPE"}},
    {Media::Cardstock, {13, "CARDSTOCK"}},
    {Media::Custom1, {21, "CUSTOM1"}},
    {Media::Custom2, {22, "CUSTOM2"}},
    {Media::Custom3, {23, "CUSTOM3"}},
    {Media::Custom4, {24, "CUSTOM4"}},
    {Media::Custom5, {25, "CUSTOM5"}},
    {Media::Custom6, {26, "CUSTOM6"}},
    {Media::Custom7, {27, "CUSTOM7"}},
    {Media::Custom8, {28, "CUSTOM8"}},
    {Media::IndexTabs, {18, "INDEXTABS"}},
    {Media::Labels, {4, "LABELS"}},
    {Media::Preprinted, {3, "PREPRINTED"}},
    {Media::Auto, kAutoMedia},
    {Media::AutoAlt, kAutoMedia},
    {Media::Coated, {14, "COATED"}},
    {Media::SecondSide, {15, "_2ND_SIDE"}},
    {Media::Thick, {16, "THICK"}},
    {Media::HighQuality, {17, "HIGH_QUALITY"}},
    {Media::Unspecified, kUnspecifiedMedia},
};

// The printer's keyword for a media code, with the number that MTYP gives the same media.
MediaType GetMediaTypeKeyword(Media media, const MdBase* model) {
    return Lookup(kMediaTypes, media)
        .value_or(model && model->TakesUnspecifiedMedia() ? kUnspecifiedMedia : kAutoMedia);
}

constexpr i32 kEnvelopeFeeder = 99;
constexpr i32 kAutoSource = 100;

// The sources that have one number on every model.
constexpr Entry<PaperSource, i32> kSources[] = {
    {PaperSource::Upper, 1},
    {PaperSource::Lower, 3},
    {PaperSource::Middle, 2},
    {PaperSource::Manual, 0},
    {PaperSource::Envelope, kEnvelopeFeeder},
    {PaperSource::LargeCapacity, 5},
    {PaperSource::Cassette, 1},
    {PaperSource{257}, 4},
    {PaperSource{260}, kEnvelopeFeeder},
    {PaperSource{262}, 0},
    {PaperSource{263}, 3},
    {PaperSource{264}, 3},
    {PaperSource{265}, 4},
    {PaperSource{266}, 5},
    {PaperSource{268}, 2},
    {PaperSource{269}, 3},
    {PaperSource{270}, 4},
    {PaperSource{271}, 5},
    {PaperSource{272}, 7},
    {PaperSource{273}, 3},
    {PaperSource{274}, 4},
    {PaperSource{275}, 6},
    {PaperSource{276}, 7},
    {PaperSource{279}, 12},
    {PaperSource{280}, 13},
};

// Whether sources 261 and 267 are the model's fifth rather than its sixth.
bool HasFeederAsFifthSource(ModelId model) {
    switch (model.modelClass) {
        case 1: return model.series == 46;
        case 2: return IsOneOf(model.series, {39, 42, 43, 44, 53, 54, 55, 56, 92, 93, 94, 95});
        case 3: return IsOneOf(model.series, {34, 51, 52, 58, 59, 61, 62, 63, 64, 65});
        default: return false;
    }
}

i32 SourceNumber(PaperSource source, const MdBase& model) {
    const bool sharedFeeder = model.VariantCode() == ModelVariant::SharedFeeder;
    if (source == PaperSource{258}) return sharedFeeder ? 4 : 5;
    if (source == PaperSource{259}) return sharedFeeder ? 4 : 6;
    if (source == PaperSource{261} || source == PaperSource{267}) return HasFeederAsFifthSource(model.Id()) ? 5 : 6;
    return Lookup(kSources, source).value_or(kAutoSource);
}

// CASS knows cassettes only.
i32 CassetteNumber(i32 source) {
    if (source == kEnvelopeFeeder) return 4;
    return source == kAutoSource ? 1 : source;
}

}  // namespace

void CPDLInit::SendVerbalineMTYP(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const DriverSettings* driver = DriverOf(device);
    const DEVMODEW* devMode = DevModeOf(device);
    if (!devMode || !HasMediaList(device)) return;

    // A media type would overrule the sources that covers and inserts name.
    const MediaType type = job && job->HasPagesWithOwnSource()
                               ? kAutoMedia
                               : GetMediaTypeKeyword(devMode->MediaType(), ModelRecordOf(device));
    if (type.code == kAutoMedia.code && driver && driver->OmitsAutoMediaType()) return;
    VerbalineOf(device).Command("MTYP", {type.code});
}

void CPDLInit::SendVerbalineMediaTypeComment(CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    const DEVMODEW* devMode = DevModeOf(device);
    if (!driver || !driver->WantsPrintManagerComments() || !devMode) return;

    const auto media = static_cast<Media>(static_cast<u16>(devMode->dmMediaType));
    VerbalineOf(device).Comment({"MediaType=", GetMediaTypeKeyword(media, ModelRecordOf(device)).keyword});
}

void CPDLInit::SendVerbalinePSRC(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    const DEVMODEW* devMode = DevModeOf(device);
    const MdBase* model = ModelRecordOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!settings || !devMode || !model) return;

    // Where the model has a PCL code for the source, the page setup selects it with that.
    const auto asked = static_cast<u32>(devMode->dmDefaultSource);
    u32 modelCode = 0;
    if (settings->GetModelCodeOverride(CodeKind::Pcl, asked, &modelCode)) return;
    const bool hasModelCode = settings->GetModelCodeOverride(CodeKind::Verbaline, asked, &modelCode);

    PaperSource source = devMode->Source();
    if (driver && driver->RemapsPaperSource()) source = static_cast<PaperSource>(settings->MapPaperSource(asked));
    const i32 number = hasModelCode ? static_cast<i32>(modelCode) : SourceNumber(source, *model);

    if (model->TakesCassetteCommand()) return VerbalineOf(device).Command("CASS", {CassetteNumber(number)});
    VerbalineOf(device).Command("PSRC", {number});
}

}  // namespace pcl5e
