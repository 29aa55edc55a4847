// Sequences of drawing operations across pages, with wild geometry, wild tools and an engine that fails. Only the size
// of the host's memory is always what its records say.
#include <bit>
#include <limits>
#include <random>

#include "standin/clip.h"
#include "standin/path.h"
#include "tests/fuzz/fuzz.h"
#include "tests/harness/page_renderer.h"

namespace pcl5e::test {
namespace {

using standin::kHostArg;

// Number's ordinary values run from 0 to 63, so as an x they lie on this page, while a y of 48 or
// more falls just below it.
constexpr Size kPage{64, 48};
constexpr int kMostSteps = 40;

// Never once the input has run out, so that what is left of a step is an ordinary one.
bool Rarely(Input& input) {
    // 32 of the 256 byte values pass, one in eight. The byte is consumed whatever the answer.
    return input.ConsumeIntegral<u8>() >= 224;
}

// Mostly on the page or just beside it; else next to a limit of some type, or anything at all.
i32 Number(Input& input) {
    constexpr i64 kLimits[] = {INT32_MIN, -(1 << 30), INT16_MIN, 0, INT16_MAX, UINT16_MAX, 1 << 20, 1 << 30, INT32_MAX};
    const auto choice = input.ConsumeIntegral<u8>();
    // Three bytes lead to each value from 0 to 63. An exhausted input gives choice 0 and so the
    // number 0.
    if (choice < 192) return choice % 64;
    // 192 to 223 become -1 to -32, just left of the page or above it.
    if (choice < 224) return 191 - choice;
    // The remainder moves the limit by -3 to 3. The sum is made in 64 bits and the cast wraps it:
    // INT32_MAX + 3 becomes INT32_MIN + 2, so the far end of the range turns up too.
    if (choice < 252) return static_cast<i32>(input.PickValueInArray(kLimits) + choice % 7 - 3);
    return input.ConsumeIntegral<i32>();
}

// The fold runs from left to right, so the fields take their input in the order of the arguments.
// Each number is cut to its field's type: -1 in an unsigned 32-bit field is UINT32_MAX.
template <class... Fields>
void SetNumbers(Input& input, Fields&... fields) {
    ((fields = static_cast<Fields>(Number(input))), ...);
}

Rect Box(Input& input) {
    const Rect box{Number(input), Number(input), Number(input), Number(input)};
    if (Rarely(input)) return box;
    // Sorting the edges turns {50, 5, 10, 20} into {10, 5, 50, 20}. Equal edges stay equal, so a
    // box of no width or height is still possible.
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}

// Mostly within the bitmap, or the blit would end before it has begun.
i32 SourceOffset(Input& input) {
    // 0 stands twice and is picked half the time. In a source of one bit per dot, 3 begins inside
    // a byte and 8 at the next one.
    return Rarely(input) ? Number(input) : input.PickValueInArray({0, 0, 3, 8});
}

std::vector<Point> Points(Input& input, size_t count) {
    std::vector<Point> points(count);
    for (Point& point : points) SetNumbers(input, point.x, point.y);
    return points;
}

// None to three boxes; with none, the vector's data() may be null, which callers pass on together
// with a count of 0.
std::vector<Rect> Boxes(Input& input) {
    std::vector<Rect> boxes(input.ConsumeIntegralInRange(0, 3));
    for (Rect& box : boxes) box = Box(input);
    return boxes;
}

f32 Real(Input& input) {
    using Limits = std::numeric_limits<f32>;
    // The first entry is what an exhausted input gets, so it has to stay an ordinary value.
    // Because a NaN is among the others, a block holding one of these cannot be compared field by
    // field with ==.
    return input.PickValueInArray({10.0F, 0.0F, -1.5F, 65536.0F, Limits::max(), Limits::lowest(), Limits::denorm_min(),
                                   Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()});
}

// With no input left the bool is false and the usual mix is taken. Callers pass another `usual`
// for the back mix of a path.
u32 Mix(Input& input, Rop2 usual = Rop2::CopyPen) {
    return input.ConsumeBool() ? static_cast<u32>(Number(input)) : MixOf(usual);
}

u32 Rop4(Input& input) {
    return input.ConsumeBool() ? input.ConsumeIntegral<u32>() : kRop4SourceCopy;
}

ColorRef Color(Input& input) {
    return input.ConsumeBool() ? input.ConsumeIntegral<u32>() : input.PickValueInArray({kBlack, kWhite});
}

// The strips are too long for a pattern, an adaptive block or a raster row.
void Redraw(Input& input, standin::Surface& surface) {
    // Either side may be 0, which gives a bitmap without any dots.
    Size size{input.ConsumeIntegralInRange(0, 40), input.ConsumeIntegralInRange(0, 20)};
    u16 depth = input.PickValueInArray<u16>({1, 1, 1, 4, 8, 16, 24, 32});
    if (input.ConsumeIntegral<u8>() == UINT8_MAX) {
        // At one bit per dot the three wide strips need 5,000, 33,750 and 66,250 bytes a row
        // before padding: the second is beyond INT16_MAX, the third beyond UINT16_MAX. The depth
        // is set back to 1 to keep them that small.
        size = input.PickValueInArray<Size>({{40'000, 1}, {270'000, 2}, {530'000, 1}, {1, 300}});
        depth = 1;
    }
    surface.Reset(size, depth);
    // One byte holds a bit for each fault, so several can come together. They are applied after
    // Reset, to a surface that was made whole.
    const auto faults = Rarely(input) ? input.ConsumeIntegral<u8>() : u8{0};
    surface.hasBits = !Bit(faults, 0);
    surface.hasColorTable = !Bit(faults, 1);
    if (Bit(faults, 2)) std::swap(surface.colors[0], surface.colors[1]);
    if (Bit(faults, 3)) surface.header.biBitCount = input.PickValueInArray<u16>({0, 2, 3, 48});
    if (Bit(faults, 4)) surface.header.biCompression = input.ConsumeIntegral<u8>();
    if (Bit(faults, 5)) surface.header.biWidth *= -1;
    if (Bit(faults, 6)) surface.header.biHeight *= -1;

    // Runs of equal bytes, short or long, so that each row encoding gets its turn.
    const auto seed = input.ConsumeIntegral<u8>();
    // The contents come from one byte of input, however large the bitmap is. The generator's
    // sequence is fixed by the standard, so the same input always draws the same dots.
    std::minstd_rand random(seed);
    u8 byte = 0;
    // With k = seed % 8, a new byte is drawn once in 2^k times on average and the last one
    // repeated otherwise: each time for k = 0, about once in 128 for k = 7. Both factors are held
    // at 0 or more, since two negative ones would multiply to a positive count and bytes would be
    // written for a bitmap turned both ways.
    std::generate_n(surface.Bits(), std::max(surface.Stride(), 0) * std::max(surface.header.biHeight, 0),
                    [&] { return random() % (1U << seed % 8) == 0 ? byte = static_cast<u8>(random()) : byte; });
}

void AddRecord(Input& input, standin::Path& path) {
    struct Kind {
        u32 flags;
        size_t count;
    };
    using R = PathRecord;
    // Each set of flags comes with its own count of points. The lines below break that match now
    // and then, by flipping some of the low 16 flags or by choosing another count.
    Kind kind = input.PickValueInArray<Kind>({{R::kMove | R::kClose, 4},
                                              {R::kMove, 2},
                                              {R::kMove | R::kBezier, 4},
                                              {R::kBezier | R::kClose, 3},
                                              {0, 1},
                                              {R::kCircle, 2},
                                              {R::kEllipse, 5},
                                              {R::kArc, 5},
                                              {R::kChord, 5}});
    if (Rarely(input)) kind.flags ^= input.ConsumeIntegral<u16>();
    if (Rarely(input)) kind.count = input.ConsumeIntegralInRange(0, 8);
    std::vector<Point> points = Points(input, kind.count);
    // Around the most that are remembered.
    if (Rarely(input)) points.resize(input.ConsumeIntegralInRange(255, 257));
    path.Add(kind.flags, points);
}

// The host's objects last from one operation to the next, so that what the module remembers of them comes into play.
class Drawing {
public:
    // The path is empty as an optional until NewPath fills it, and Emit reads its words for every
    // operation, so this has to run before the first step.
    Drawing(Input& input, TestJob& job) : m_input(input), m_job(job) {
        NewAnswers();
        NewClip();
        NewPath();
    }

    // Each entry is equally likely, and a new tool or page is a step like any drawing operation. A
    // step begun on the last bytes still runs to its end on the values an exhausted input gives.
    void Step() {
        constexpr void (Drawing::*kSteps[])() = {
            &Drawing::BitBlt,    &Drawing::StretchBlt, &Drawing::PatBlt,     &Drawing::LineTo,     &Drawing::FillRect,
            &Drawing::ScanLines, &Drawing::FillPath,   &Drawing::StrokePath, &Drawing::StrokeFill, &Drawing::NewBrush,
            &Drawing::NewPen,    &Drawing::NewClip,    &Drawing::NewPath,    &Drawing::NewSource,  &Drawing::NewAnswers,
            &Drawing::NewTone,   &Drawing::NewPage,
        };
        (this->*m_input.PickValueInArray(kSteps))();
    }

private:
    void NewBrush() {
        switch (m_input.ConsumeIntegralInRange(0, 2)) {
            case 0: m_brush.emplace(Color(m_input)); break;
            // The remainder keeps its sign in C++: 7 gives hatch 1, but -7 gives -1, so even the
            // common case can leave the range 0 to 5.
            case 1: m_brush.emplace(static_cast<Hatch>(Rarely(m_input) ? Number(m_input) : Number(m_input) % 6)); break;
            default: Redraw(m_input, m_tile); m_brush.emplace(m_tile);
        }
        const auto answers = m_input.ConsumeIntegral<u8>();
        m_brush->allowsDeviceHatch = Bit(answers, 0);
        m_brush->isDevicePattern = Bit(answers, 1);
        // The two answers above change with every brush; those below only in one of eight, and the
        // type only if bit 4 is set as well.
        if (!Rarely(m_input)) return;
        m_brush->hasRealization = Bit(answers, 2);
        m_brush->canRenderHatch = Bit(answers, 3);
        if (!Bit(answers, 4)) return;
        // The type may now disagree with what the brush was made from, and may call for a bitmap
        // while there is none.
        m_brush->info.type = static_cast<BrushType>(Number(m_input));
        m_brush->info.pBitmap = nullptr;
    }

    void NewPen() {
        const auto answers = m_input.ConsumeIntegral<u8>();
        m_pen.color = Color(m_input);
        SetNumbers(m_input, m_pen.width);
        m_pen.style.bits = m_input.ConsumeIntegral<u32>();
        // NewBrush replaces the brush inside the same optional, so its address stays and this
        // pointer names the current brush, not the one the pen was made with.
        m_pen.brush = Bit(answers, 0) ? &*m_brush : nullptr;
        m_pen.hasSolidColor = !Bit(answers, 1);
        m_pen.isAdjusted = Bit(answers, 2);
        // Bits 3 and 4 give 0 to 3 dashes; 21 is the rare long list. The parentheses make this a
        // count of elements, not a list with one value.
        m_pen.dashes = std::vector<u32>(Rarely(m_input) ? 21 : Bits(answers, 3, 4));
        for (u32& dash : m_pen.dashes) SetNumbers(m_input, dash);
    }

    void NewClip() {
        m_clip.rects = Boxes(m_input);
        m_clip.fails = Rarely(m_input);
    }

    void NewPath() {
        m_path.emplace();
        // One record in half the cases. A count of 0 leaves a path without records, which is still
        // handed to the operations.
        for (int count = m_input.PickValueInArray({1, 1, 1, 0, 2, 4}); count > 0; --count) AddRecord(m_input, *m_path);
    }

    void NewSource() { Redraw(m_input, m_source); }

    void NewAnswers() {
        const auto answers = m_input.ConsumeIntegral<u8>();
        standin::Engine& engine = m_job.host.engine;
        engine.reportsBlitClipRect = !Bit(answers, 0);
        engine.rendersEveryPath = Bit(answers, 1);
        // Failures need bits 6 and 7 both set, one byte in four; bits 2 to 5 then choose which.
        // 0xC4 fails the conversions alone, 0x44 nothing. All four flags are written each time, so
        // a failure ends with the next answers that lack it.
        const bool fails = Bits(answers, 6, 7) == 3;
        engine.failsConversions = fails && Bit(answers, 2);
        engine.failsTempSurfaces = fails && Bit(answers, 3);
        engine.failsPaths = fails && Bit(answers, 4);
        m_job.host.failsCreation = fails && Bit(answers, 5);
    }

    void NewTone() {
        // The structure lends its field types, so the numbers are narrowed before they are passed
        // on.
        ToneAdjustment tone;
        SetNumbers(m_input, tone.brightness, tone.contrast);
        m_job.pdl.SetBrightnessContrast(tone.brightness, tone.contrast);
    }

    // It may go on the same sheet, or be of another format.
    void NewPage() {
        const auto choices = m_input.ConsumeIntegral<u8>();
        SetBit(m_job.host.pageInfo.dwPageFlags, 0, !Bit(choices, 0));
        m_job.EndPage(Bit(choices, 1));
        // Changed between the two pages, so that no page has its format altered while it is open.
        m_job.settings.devMode.dmOrientation = Bit(choices, 2) ? 2 : 1;
        m_job.StartPage();
    }

    void BitBlt() {
        BitBltParams block{.pSource = Maybe(m_source), .pBrush = Maybe(*m_brush), .dwRop = Rop4(m_input)};
        SetNumbers(m_input, block.nDestX, block.nDestY, block.nWidth, block.nHeight, block.dwFlags);
        block.nSrcX = SourceOffset(m_input);
        block.nSrcY = SourceOffset(m_input);
        Emit(&CApiPDL::EmitBitBlt, block);
    }

    void StretchBlt() {
        StretchBltParams block{.pSource = Maybe(m_source), .pBrush = Maybe(*m_brush), .dwRop = Rop4(m_input)};
        // Both sizes are drawn independently, so the ratio can be anything, with zero and negative
        // lengths among them.
        SetNumbers(m_input, block.nDestX, block.nDestY, block.nDestWidth, block.nDestHeight, block.nSrcWidth,
                   block.nSrcHeight, block.dwFlags);
        block.nSrcX = SourceOffset(m_input);
        block.nSrcY = SourceOffset(m_input);
        Emit(&CApiPDL::EmitStretchBlt, block);
    }

    void PatBlt() {
        PatBltParams block{.pBrush = Maybe(*m_brush), .rcFill = Box(m_input), .dwMix = Mix(m_input)};
        Emit(&CApiPDL::EmitPatBlt, block);
    }

    void LineTo() {
        // The block holds only a pointer to these points, so they must live until Emit returns.
        const std::vector<Point> points = Points(m_input, m_input.ConsumeIntegralInRange(0, 4));
        LineToParams block{.pBrush = Maybe(*m_brush),
                           .nPoints = static_cast<u32>(points.size()),
                           .pPoints = points.data(),
                           .dwMix = Mix(m_input)};
        Emit(&CApiPDL::EmitLineTo, block);
    }

    void FillRect() {
        const std::vector<Rect> rects = Boxes(m_input);
        FillRectParams block{
            .pBrush = Maybe(*m_brush), .pRects = rects.data(), .nRects = static_cast<u32>(rects.size())};
        Emit(&CApiPDL::EmitFillRect, block);
    }

    void ScanLines() {
        // This is the same path the path operations use, so records with curves or odd counts are
        // given as scan lines too.
        ScanLinesParams block{.pBrush = Maybe(*m_brush), .pScanLines = Maybe(*m_path), .dwMix = Mix(m_input)};
        Emit(&CApiPDL::EmitScanLines, block);
    }

    void FillPath() {
        FillPathParams block{.pBrush = Maybe(*m_brush),
                             .dwForeMix = Mix(m_input),
                             .dwBackMix = Mix(m_input, Rop2::Destination),
                             .options = {m_input.ConsumeIntegral<u16>()}};
        EmitPath(&CApiPDL::EmitFillPath, block);
    }

    void StrokePath() {
        StrokePathParams block{.pPen = Maybe(m_pen), .fMiterLimit = Real(m_input), .dwMix = Mix(m_input)};
        EmitPath(&CApiPDL::EmitStrokePath, block);
    }

    void StrokeFill() {
        StrokeFillPathParams block{.pBrush = Maybe(*m_brush),
                                   .pPen = Maybe(m_pen),
                                   .fMiterLimit = Real(m_input),
                                   .dwForeMix = Mix(m_input),
                                   .dwBackMix = Mix(m_input, Rop2::Destination),
                                   .options = {m_input.ConsumeIntegral<u16>()}};
        EmitPath(&CApiPDL::EmitStrokeAndFillPath, block);
    }

    template <class Object>
    Object* Maybe(Object& object) {
        return Rarely(m_input) ? nullptr : &object;
    }

    template <class Block>
    void EmitPath(u32 (CApiPDL::*operation)(u32, Block*), Block& block) {
        block.pPath = Maybe(*m_path);
        // Usually the path's true bounds, even when the block's path is null; rarely a box that
        // has nothing to do with it.
        block.rcBounds = Rarely(m_input) ? Box(m_input) : m_path->Bounds();
        Emit(operation, block);
    }

    // Every drawing operation passes through here. The target and clip are set before the copies
    // are taken, so the checks after the call cover them as well.
    template <class Block>
    void Emit(u32 (CApiPDL::*operation)(u32, Block*), Block& block) {
        block.pTarget = Maybe(m_job.host.pageSurface);
        block.pClip = m_input.ConsumeBool() ? &m_clip : nullptr;
        // Comparing bytes covers every field without naming it, and a NaN miter limit still equals
        // itself, which it would not as a float.
        const auto blockBefore = std::bit_cast<std::array<u8, sizeof block>>(block);
        const BrushInfo brushBefore = m_brush->info;
        const std::vector<u32> pathBefore = m_path->Words();

        (m_job.pdl.*operation)(kHostArg, &block);

        // The engine itself fills in the bounds.
        if constexpr (requires { block.rcBounds; }) block.rcBounds = std::bit_cast<Block>(blockBefore).rcBounds;
        Require(std::bit_cast<std::array<u8, sizeof block>>(block) == blockBefore, "the block is as it was");
        Require(m_brush->info.type == brushBefore.type && m_brush->info.color == brushBefore.color &&
                    m_path->Words() == pathBefore,
                "the brush and the path are as they were");
        // Checked after each operation, not at the end of the job, so that something kept is found
        // at the step that kept it, also when the engine was told to fail.
        const standin::Device& host = m_job.host;
        Require(host.engine.drawsOpen == 0 && host.engine.TempSurfacesInUse() == 0 && host.createdPens.empty(),
                "the host has all its things back");
    }

    Input& m_input;
    TestJob& m_job;
    standin::Surface m_source{{40, 20}};
    standin::Surface m_tile;
    // Made at once, as the brush is dereferenced by steps that may come before any NewBrush.
    std::optional<standin::Brush> m_brush{std::in_place};
    standin::Pen m_pen;
    standin::Clip m_clip;
    std::optional<standin::Path> m_path;
};

void SetUp(Input& input, standin::Device& host) {
    standin::Settings& settings = host.settings;
    // Positive values are dots per inch; -4 is the device mode's constant for high quality, which
    // names no number of dots.
    settings.devMode.dmPrintQuality =
        Rarely(input) ? input.ConsumeIntegral<i16>() : input.PickValueInArray<i16>({600, 300, 1200, -4});
    settings.job.wPatternCell = input.ConsumeIntegral<u16>();
    settings.job.wClipFlags = input.ConsumeIntegral<u16>();
    settings.model.dwModelInfo = input.ConsumeIntegral<u8>();
    settings.driver.dwOptionFlags = input.ConsumeIntegral<u8>();
    if (input.ConsumeBool()) settings.thinLine.emplace().wThinLineLimit = input.ConsumeIntegral<u16>();
    settings.job.wFinishEdge = input.ConsumeIntegral<u16>();
    settings.model.dwModelFlags4 = input.ConsumeIntegral<u32>();
    // The third page may begin a job of its own, in a printer that has lost its patterns.
    SetBit(settings.job.wDuplex, 1, input.ConsumeBool());
    host.pageEntries = {{1, 0}, {2, 0}, {3, 0x20}, {4, 0x10}};
    // Usually 0, so nothing is lacking. Otherwise bits 0 to 3 each take away one kind of settings,
    // bit 4 the settings as a whole and bit 5 the engine.
    const auto lacking = Rarely(input) ? input.ConsumeIntegral<u8>() : u8{0};
    settings.missing = {Bit(lacking, 0), Bit(lacking, 1), Bit(lacking, 2), Bit(lacking, 3)};
    host.hasSettings = !Bit(lacking, 4);
    host.hasEngine = !Bit(lacking, 5);

    // The engine refuses what would take it long.
    host.engine.mostDots = 1 << 16;
    host.pageSurface.Reset(kPage);
}

}  // namespace

void Run(Input& input) {
    // Each input starts from a reset machine, so that a result does not depend on the inputs run
    // before it.
    ResetMachine();
    TestJob job;
    SetUp(input, job.host);

    job.StartDoc();
    job.StartPage();
    // Made only after the page has started: its constructor draws the first answers, so the
    // failures they switch on cannot touch the start of the job.
    Drawing drawing(input, job);
    // Stops at whichever comes first, the last byte or the 40th step; the page and the job are
    // ended in both cases.
    for (int step = 0; step < kMostSteps && input.remaining_bytes() != 0; ++step) drawing.Step();
    job.EndPage();
    job.EndDoc();

    // Without a device mode no page is set up, and the printer model has no rasters at the default resolution.
    if (DevModeOf(job.host)) {
        // The whole output is printed on a page of the surface's size, and any error the printer
        // model reports fails the run.
        const Printout printout = PrintJob(job.host.output, {kPage.cx, kPage.cy});
        Require(printout.error.empty(), printout.error);
    } else {
        RequireWellFormed(job.host.output);
    }
}

}  // namespace pcl5e::test
