// What the module adds to a full page of raster: its time against that of the host's own share of the work, the same
// compressor calls and writes with no module between them.
#include <cmath>
#include <vector>

#include "bench/ratio.h"
#include "module/pdl_pcl5e.h"
#include "standin/job.h"

namespace pcl5e::bench {
namespace {

constexpr double kLimit = 1.3;
constexpr Size kA4{4960, 7016};
constexpr u32 kRowBytes = kA4.cx / 8;

enum class Content { Text, Photograph };
enum class Encoder { Delta, Adaptive };

// Lines of letter-sized strokes and bowls between margins, with blank rows between the lines.
void DrawTextLike(standin::Surface& page) {
    for (i32 y = 400; y < kA4.cy - 400; ++y) {
        for (i32 x = 400; x < kA4.cx - 400 && y % 100 < 60; ++x) {
            const u32 letter = (static_cast<u32>(x / 45) * 0x9E3779B1u + static_cast<u32>(y / 100) * 0x85EBCA77u) >> 29;
            const bool stem = letter % 2 == 1 && x % 45 < 7;
            const bool bowl = letter > 2 && std::abs(std::hypot(x % 45 - 20, y % 100 - 39) - 16) < 3;
            if (stem || bowl) page.SetPixel(x, y, kBlack);
        }
    }
}

void DrawPhotograph(standin::Surface& page, standin::Engine& engine) {
    standin::Surface picture({620, 877}, 8);
    for (i32 y = 0; y < picture.header.biHeight; ++y) {
        for (i32 x = 0; x < picture.header.biWidth; ++x) {
            picture.Row(y)[x] = static_cast<u8>(128 + 127 * std::sin(x / 40.0) * std::cos(y / 55.0));
        }
    }
    Rect all{0, 0, kA4.cx, kA4.cy};
    engine.ConvertRectToDib(&picture, {{}, picture.GetSize(), {}, kA4}, &all, page.Bits(), page.Stride(), {});
}

// The page within a wider bitmap, `columns` (below 8) from its left edge.
void DrawIndented(standin::Surface& bitmap, standin::Surface& page, i32 columns) {
    for (i32 y = 0; y < kA4.cy; ++y) {
        for (u32 at = 0, pair = 0; at <= kRowBytes; ++at) {
            pair = pair << 8 | (at < kRowBytes ? page.Row(y)[at] : 0u);
            if (at < static_cast<u32>(bitmap.Stride())) bitmap.Row(y)[at] = LowByte(pair >> columns);
        }
    }
}

// The host's share of a page, noted while the module sends it, to be done again without the module.
class HostShare : public SpoolingDevice {
public:
    template <class Send>
    void Record(standin::Surface& page, Send send) {
        m_rows.assign(size_t{kRowBytes} * (kA4.cy + 1), 0);
        for (i32 y = 0; y < kA4.cy; ++y) std::transform(page.Row(y), page.Row(y) + kRowBytes, Row(y), std::bit_not());

        i32 y = -1;
        engine.onCompress = [&](const u8* seed) {
            if (seed) ++y;
            const bool isBlank = seed && !std::equal(seed, seed + kRowBytes, Row(y - 1));
            m_steps.push_back({Row(y), seed ? Row(isBlank ? -1 : y - 1) : nullptr, 0});
        };
        send();
        engine.onCompress = nullptr;
    }

    void Repeat() {
        for (const Step& step : m_steps) {
            if (!step.row) {
                Write(m_scratch.data(), step.bytesWritten);
            } else if (step.seed) {
                engine.CompressDeltaRow(step.row, step.seed, kRowBytes, m_scratch.data());
            } else {
                engine.CompressPackBits(step.row, kRowBytes, m_scratch.data());
            }
        }
    }

private:
    // A write, a delta row or, without a seed, a row of PackBits.
    struct Step {
        const u8* row;
        const u8* seed;
        u32 bytesWritten;
    };

    // In the printer's polarity; row -1 is blank.
    u8* Row(i32 y) { return &m_rows[size_t{kRowBytes} * (y + 1)]; }

    void Append(const void* data, u32 size) override {
        if (engine.onCompress) m_steps.push_back({nullptr, nullptr, size});
        SpoolingDevice::Append(data, size);
    }

    std::vector<u8> m_rows;
    std::vector<Step> m_steps;
    std::vector<u8> m_scratch = std::vector<u8>(65536);
};

void RasterPage(benchmark::State& state, Content content, Encoder encoder, i32 sourceX = 0) {
    HostShare host;
    host.settings.model.dwModelFlags4 = encoder == Encoder::Adaptive ? 1 : 0;
    CPdlPcl5e module;
    const standin::Job job(host, module);

    standin::Surface page(kA4);
    if (content == Content::Text) {
        DrawTextLike(page);
    } else {
        DrawPhotograph(page, host.engine);
    }
    standin::Surface source({sourceX + kA4.cx, kA4.cy});
    DrawIndented(source, page, sourceX);
    BitBltParams block{.pTarget = &host.pageSurface,
                       .pSource = &source,
                       .nWidth = kA4.cx,
                       .nHeight = kA4.cy,
                       .nSrcX = sourceX,
                       .dwRop = kRop4SourceCopy};
    const auto send = [&] { job.pdl.EmitBitBlt(0, &block); };

    host.Record(page, send);
    ReportRatio(
        state, kLimit, [&] { return SecondsOf(send); }, [&] { return SecondsOf([&] { host.Repeat(); }); });
}

BENCHMARK_CAPTURE(RasterPage, TextDelta, Content::Text, Encoder::Delta);
BENCHMARK_CAPTURE(RasterPage, TextAdaptive, Content::Text, Encoder::Adaptive);
BENCHMARK_CAPTURE(RasterPage, TextFromInsideAByte, Content::Text, Encoder::Adaptive, 5);
BENCHMARK_CAPTURE(RasterPage, PhotographDelta, Content::Photograph, Encoder::Delta);
BENCHMARK_CAPTURE(RasterPage, PhotographAdaptive, Content::Photograph, Encoder::Adaptive);

}  // namespace
}  // namespace pcl5e::bench
