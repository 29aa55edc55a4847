// Damaged TrueType fonts and substitution lists. Whatever they hold, every character of a run reaches the paper.
#include "standin/device_fonts.h"
#include "standin/text_run.h"
#include "tests/fuzz/fuzz.h"
#include "tests/harness/page_renderer.h"

namespace pcl5e::test {
namespace {

// Few, so that composites find each other.
constexpr u16 kLastGlyphId = 7;
constexpr u32 kTags[] = {TableTag("head"), TableTag("OS/2"), TableTag("hmtx"), TableTag("prep"), TableTag("gdir")};

// Up to 60 bytes, fewer when the input runs out. When the next byte is 1, zeros stretch them to
// between 32,700 and 32,800, on both sides of 32,767, where a signed 16-bit length ends.
std::vector<u8> Bytes(Input& input) {
    std::vector<u8> bytes = input.ConsumeBytes<u8>(input.ConsumeIntegralInRange(0, 60));
    if (input.ConsumeIntegral<u8>() == 1) bytes.resize(input.ConsumeIntegralInRange(32700, 32800));
    return bytes;
}

// The ten 0xFF bytes make a glyph header with a contour count of -1, which marks a composite in
// TrueType. Component numbers stay within 0 to 7, so a glyph can name itself or one that names it
// back.
std::vector<u8> Composite(Input& input) {
    std::vector<u8> outline(10, 0xFF);
    for (int count = input.ConsumeIntegralInRange(0, 8); count > 0; --count) {
        outline.insert(outline.end(),
                       {0, input.ConsumeIntegral<u8>(), 0, input.ConsumeIntegralInRange<u8>(0, kLastGlyphId)});
        // The zeros stand where a component's offsets and scale belong. Their count is drawn apart
        // from the flags, so the two need not agree.
        outline.resize(outline.size() + input.ConsumeIntegralInRange(0, 12));
    }
    return outline;
}

std::vector<u8> SubstitutionRecord(Input& input, std::u16string_view face) {
    std::vector<u8> record(64);
    // The high byte of each UTF-16 character stays zero, which suits faces of at most 32
    // characters, all below 256.
    for (size_t i = 0; i < face.size(); ++i) record[2 * i] = LowByte(face[i]);
    std::ranges::copy(Bytes(input), std::back_inserter(record));
    record.resize(input.PickValueInArray({66, 128}));
    // Never the command font, whose text is not printed.
    if (record[64] == standin::StandardDeviceFonts().size()) record[64] = 0;
    return record;
}

// Each call uses up some input, which lets the loop in Run end. Damage adds up from call to call.
void Damage(Input& input, standin::Font& font, standin::Settings& settings) {
    standin::Outlines& outlines = font.outlines;
    const u16 id = input.ConsumeIntegralInRange<u16>(0, kLastGlyphId);
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: outlines.glyphs[id] = Bytes(input); break;
        case 1: outlines.glyphs[id] = Composite(input); break;
        case 2: outlines.SetTable(input.PickValueInArray(kTags), Bytes(input)); break;
        case 3:
            // An id of 7 needs seven tables to be there already.
            outlines.tables.insert(outlines.tables.begin() + id,
                                   {input.PickValueInArray(kTags), 0, input.ConsumeIntegral<u32>(), nullptr});
            break;
        case 4: settings.printerData["WlFontSubW"] = SubstitutionRecord(input, font.info.FamilyName()); break;
        default: font.hasFontFile = input.ConsumeBool();
    }
}

}  // namespace

void Run(Input& input) {
    ResetMachine();
    TestJob job;
    job.settings.devMode.dmTTOption = input.ConsumeIntegralInRange<i16>(2, 4);
    standin::Font& font = job.host.fonts.Create({.points = 4, .bold = input.ConsumeBool()});
    const u8 firstIds = input.ConsumeIntegral<u8>();
    while (input.remaining_bytes() != 0) Damage(input, font, job.settings);

    job.StartDoc();
    job.StartPage();
    for (const char16_t* text : {u"AB", u"BC"}) {
        standin::TextRun run(font, {50, 50}, text);
        // With firstIds 250, A, B and C get glyphs 3, 4 and 5, as (250 + 65) % 8 is 3. B has the
        // same glyph in both runs.
        for (size_t i = 0; i < run.codes.size(); ++i) run.glyphIds[i] = (firstIds + run.codes[i]) % (kLastGlyphId + 1);
        run.Draw(job);
    }
    job.EndPage();
    job.EndDoc();

    const Printout printout = PrintJob(job.host.output, {100, 100});
    Require(printout.error.empty(), printout.error);
    Require(printout.characters.size() == 4, "every character is printed");
}

}  // namespace pcl5e::test
