// The cost of text: a glyph must cost the same in a run of any length, and nothing once the printer has it.
#include <numeric>

#include "bench/ratio.h"
#include "module/pdl_pcl5e.h"
#include "standin/text_run.h"

namespace pcl5e::bench {
namespace {

using standin::Font;
using standin::TextRun;

constexpr size_t kLongRun = 10000;
constexpr size_t kShortRun = 100;
constexpr u16 kFirstCode = 0x4E00;

// A started page and a font of many glyphs. They are all one real glyph under different codes, so that a short run
// and a long one do the same work for each.
template <class Device>
struct Page {
    explicit Page(TrueTypeOption option) {
        device.settings.devMode.dmTTOption = static_cast<i16>(option);
        const standin::GlyphImage image = font.GlyphOf(u'g')->Image();
        for (size_t i = 0; i < kLongRun; ++i) font.SetGlyph(kFirstCode + i, image);
        job.StartDoc();
        job.StartPage();
    }

    std::unique_ptr<TextRun> Run(size_t first, size_t length) {
        std::vector<u16> codes(length);
        std::iota(codes.begin(), codes.end(), kFirstCode + first);
        auto run = std::make_unique<TextRun>(font, Point{0, 100}, codes);
        for (size_t i = 0; i < length; ++i) {
            run->glyphIds[i] = font.GlyphIdOf(u'l');
            run->positions[i] = {static_cast<i32>(i % 100) * 45, static_cast<i32>(1 + (first + i) / 100) * 60};
        }
        return run;
    }

    Device device;
    CPdlPcl5e module;
    standin::Job job{device, module};
    Font& font = device.fonts.Create({.points = 6});
};

// The same 10,000 glyphs, none of them in the printer, in runs of one length.
double SecondsPerNewGlyph(TrueTypeOption option, size_t length) {
    Page<SpoolingDevice> page(option);
    std::vector<std::unique_ptr<TextRun>> runs;
    for (size_t first = 0; first < kLongRun; first += length) runs.push_back(page.Run(first, length));
    return SecondsOf([&] {
               for (const auto& run : runs) run->Draw(page.job);
           }) /
           kLongRun;
}

void TextLongRunOverShortRun(benchmark::State& state, TrueTypeOption option) {
    ReportRatio(
        state, 1.5, [&] { return SecondsPerNewGlyph(option, kLongRun); },
        [&] { return SecondsPerNewGlyph(option, kShortRun); });
}
BENCHMARK_CAPTURE(TextLongRunOverShortRun, Bitmap, TrueTypeOption::Bitmap);
BENCHMARK_CAPTURE(TextLongRunOverShortRun, TrueType, TrueTypeOption::Download);

// The font headers and characters that a run sends when it is printed for the first or the second time.
double DownloadsOfPass(TrueTypeOption option, int pass) {
    Page<standin::Device> page(option);
    const auto run = page.Run(0, kLongRun);
    for (int i = 0; i < pass; ++i) {
        page.device.output.clear();
        run->Draw(page.job);
    }
    double downloads = 0;
    const std::string& output = page.device.output;
    for (const char* command : {"\x1B(s", "\x1B)s"}) {
        for (size_t at = output.find(command); at != std::string::npos; at = output.find(command, at + 1)) {
            const size_t letter = output.find_first_not_of("0123456789", at + 3);
            if (letter != std::string::npos && output[letter] == 'W') ++downloads;
        }
    }
    return downloads;
}

void TextDownloadsOfSecondRunOverFirst(benchmark::State& state, TrueTypeOption option, double limit) {
    ReportRatio(
        state, limit, [&] { return DownloadsOfPass(option, 2); }, [&] { return DownloadsOfPass(option, 1); });
}
// A bitmap run reserves printer memory for its font as the host gives it, before it is marked for bitmaps, and that
// font holds no glyphs: a run that fills half the budget makes room by deleting its own font, and sends it again.
BENCHMARK_CAPTURE(TextDownloadsOfSecondRunOverFirst, Bitmap, TrueTypeOption::Bitmap, 1.0)->Iterations(1);
BENCHMARK_CAPTURE(TextDownloadsOfSecondRunOverFirst, TrueType, TrueTypeOption::Download, 0.0)->Iterations(1);

}  // namespace
}  // namespace pcl5e::bench
