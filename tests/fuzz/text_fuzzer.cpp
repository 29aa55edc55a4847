// Runs of text with wild font descriptions, glyph bitmaps, positions and clips, in every way of printing them.
#include <bit>

#include "standin/clip.h"
#include "standin/text_run.h"
#include "tests/fuzz/fuzz.h"

namespace pcl5e::test {
namespace {

constexpr u16 kCodes[] = {0, 3, '\f', '\x1B', '!', '0', 'R', 0x3000, 0x3042, 28672, 0xF01B, 0xFFFF};

// Mostly on the page, now and then anything.
i32 Number(Input& input, i32 usual) {
    const u8 kind = input.ConsumeIntegral<u8>();
    if (kind >= 250) return input.PickValueInArray({INT32_MIN, INT32_MIN + 1, INT32_MAX});
    return kind >= 240 ? input.ConsumeIntegral<i32>() : input.ConsumeIntegralInRange(0, usual);
}

f32 Real(Input& input, f32 usual) {
    return input.ConsumeIntegral<u8>() >= 200 ? std::bit_cast<f32>(input.ConsumeIntegral<u32>()) : usual;
}

Rect AnyRect(Input& input) {
    return {Number(input, 200), Number(input, 200), Number(input, 4000), Number(input, 4000)};
}

// A host that describes a glyph of a wild size has no bits for it.
standin::GlyphImage AnyGlyph(Input& input) {
    standin::GlyphImage image{{{}, Number(input, 20), Number(input, 20), Number(input, 40), Number(input, 40)}, {}};
    const auto isSmall = [](i32 length) { return length >= 0 && length <= 40; };
    if (!isSmall(image.record.nWidth) || !isSmall(image.record.nHeight)) return image;
    const size_t size = (image.record.nWidth + 7) / 8 * image.record.nHeight;
    image.bits = input.ConsumeBytes<u8>(size % 8);
    image.bits.resize(size);
    return image;
}

void Describe(Input& input, FontInfo& font) {
    font.dwFontFlags = input.ConsumeIntegral<u32>();
    // Never the command font, whose text may be anything.
    font.dwDeviceFont = input.PickValueInArray({0U, 3U, 11U, 15U, 16U, 81U, UINT32_MAX});
    font.bCharSet = input.ConsumeBool() ? CharSet::ShiftJis : CharSet{input.ConsumeIntegral<u8>()};
    font.nEscapement = input.ConsumeBool() ? Number(input, 3600) : input.ConsumeIntegralInRange(-2, 2) * 900;
    font.fHeight = Real(input, 12);
    for (f32& value : font.fTransform) value = Real(input, value);
    font.dwCellHeight = Number(input, 100);
    font.dwCellWidth = Number(input, 100);
    if (input.ConsumeBool()) font.pwszFaceName = font.pwszFamilyName = font.pwszStyleName = nullptr;
}

void DrawRun(Input& input, TestJob& job, standin::Font& font) {
    if (input.ConsumeBool()) Describe(input, font.info);
    if (input.ConsumeBool()) font.SetGlyph(input.PickValueInArray(kCodes), AnyGlyph(input));
    job.settings.devMode.dmTTOption = input.ConsumeIntegralInRange<i16>(0, 5);
    job.settings.job.wClipFlags = input.ConsumeBool();

    std::vector<u16> codes(input.ConsumeIntegralInRange(0, 4));
    for (u16& code : codes) code = input.PickValueInArray(kCodes);
    standin::TextRun run(font, {100, 100}, codes);
    for (Point& position : run.positions) position = {Number(input, 300), Number(input, 300)};
    standin::Clip clip{AnyRect(input)};
    if (input.ConsumeBool()) run.params.pClip = &clip;
    if (input.ConsumeBool()) run.params.rcText = AnyRect(input);
    if (input.ConsumeBool()) run.params.dwRop = kMaskedTextRop;
    if (input.ConsumeBool()) run.params.pwGlyphIds = nullptr;
    run.Draw(job);
}

}  // namespace

void Run(Input& input) {
    ResetMachine();
    Machine().ansiCodePage = input.PickValueInArray({1252, 932});
    TestJob job;
    job.host.glyphScale = {input.ConsumeIntegral<u8>(), Real(input, 0.5F)};
    standin::Font& font = job.host.fonts.Create({.points = 3});

    job.StartDoc();
    job.StartPage();
    // A wild scale makes each glyph as large as a page, and the job has to fit in memory.
    constexpr size_t kEnoughOutput = 1 << 20;
    while (input.remaining_bytes() != 0 && job.host.output.size() < kEnoughOutput) DrawRun(input, job, font);
    job.EndPage();
    job.EndDoc();
    Require(RequireWellFormed(job.host.output).Count("FF") == 1, "text ejects no page");
}

}  // namespace pcl5e::test
