// Every operation that crosses the boundary, against the driver core's numbers: its position, what it passes in which
// order and width, and how much of the result register it reads.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdarg>
#include <utility>

#include "host/api_pdl.h"
#include "host/dialog_site.h"
#include "host/engine.h"
#include "host/font.h"
#include "host/installer.h"
#include "host/plug_in.h"
#include "host/print_manager.h"
#include "host/settings.h"

namespace pcl5e::test {
namespace {

constexpr size_t kPositions = 300;
constexpr size_t kMostArguments = 22;

struct {
    const void* object;
    size_t position;
    std::array<u64, kMostArguments> slots;
    u64 answer;
} g_call;

// On 64-bit Windows every argument has a slot of eight bytes, so one function can stand at any position.
template <size_t position>
u64 Record(const void* object, ...) {
    g_call.object = object;
    g_call.position = position;
    va_list slots;
    va_start(slots, object);
    for (u64& slot : g_call.slots) slot = va_arg(slots, u64);
    va_end(slots);
    return g_call.answer;
}

// The exception: a real number among the first three arguments travels in a register of its own.
template <size_t position>
void RecordReal(const void* object, f32 value) {
    g_call = {object, position, {std::bit_cast<u32>(value)}, 0};
}

template <size_t... position>
auto TableOf(std::index_sequence<position...>, bool forReals) {
    using Operation = HostObject::Operation;
    return std::array{(forReals ? reinterpret_cast<Operation>(&RecordReal<position>)
                                : reinterpret_cast<Operation>(&Record<position>))...};
}
const auto kTable = TableOf(std::make_index_sequence<kPositions>(), false);
const auto kTableForReals = TableOf(std::make_index_sequence<kPositions>(), true);

// Stands for a pointer of any type, and needs all 64 bits.
struct Address {
    u64 value;

    template <class Pointee>
    operator Pointee*() const {
        return reinterpret_cast<Pointee*>(value);
    }
};
constexpr Address kA{0xA00000001000}, kB{0xB00000002000}, kC{0xC00000003000}, kD{0xD00000004000};

// What the host finds in a slot. Above an argument's width the slot may hold anything.
struct Argument {
    Argument(i32 number) : Argument(static_cast<u32>(number), 32) {}
    Argument(Address address) : Argument(address.value, 64) {}
    Argument(u64 number, int bits) : value(number), mask(~u64{0} >> (64 - bits)) {}

    u64 value;
    u64 mask;
};
const Argument kNull{0, 64};

// How many bytes of the result the host defines. A truth value is one byte, of which any bit counts.
enum Result { kNothing = 0, kWord = 2, kLong = 4, kQuad = 8, kTruth, kOneIfDrawn };

template <class Call>
u64 ResultFor(u64 answer, Call call) {
    g_call = {nullptr, kPositions, {}, answer};
    using Type = decltype(call());
    if constexpr (std::is_void_v<Type>) {
        call();
        return 0;
    } else if constexpr (std::is_pointer_v<Type>) {
        return reinterpret_cast<u64>(call());
    } else {
        return static_cast<u64>(call());
    }
}

template <class Call>
void Check(const char* text, Call call, const HostObject& object, size_t position, Result result,
           std::initializer_list<Argument> arguments = {}) {
    SCOPED_TRACE(text);
    constexpr u64 kNoise = 0x7766554433221100;
    if (result == kTruth || result == kOneIfDrawn) {
        EXPECT_EQ(ResultFor(kNoise, call), 0U);
        EXPECT_EQ(ResultFor(kNoise | 0x01, call), 1U);
        EXPECT_EQ(ResultFor(kNoise | 0x80, call), result == kTruth ? 1U : 0U);
    } else {
        EXPECT_EQ(ResultFor(kNoise, call), result == kNothing ? 0 : kNoise & ~u64{0} >> (64 - 8 * result));
    }
    EXPECT_EQ(g_call.object, &object);
    EXPECT_EQ(g_call.position, position);
    for (size_t index = 0; const Argument& argument : arguments) {
        EXPECT_EQ(g_call.slots.at(index) & argument.mask, argument.value) << "argument " << index;
        ++index;
    }
}

// ROW(position, result, object, call, what the host receives...)
#define ROW(position, result, object, call, ...) \
    Check(#object "." #call, [&] { return object.call; }, object, position, result, {__VA_ARGS__})

TEST(HostPositions, OfTheDevice) {
    CApiHostDevice device(kTable.data());
    ROW(1, kNothing, device, Write(kA, 11), kA, 11);
    ROW(5, kQuad, device, GetDocumentName());
    ROW(10, kQuad, device, GetGlyphScale());
    ROW(11, kLong, device, GetPlatformKind());
    ROW(12, kQuad, device, GetPageInfo());
    ROW(16, kQuad, device, GetEngine());
    ROW(17, kQuad, device, GetSettings());
    ROW(18, kQuad, device, GetPlugIns());
    ROW(19, kQuad, device, GetPageLayout());
    ROW(23, kQuad, device, GetPageSurface());
    ROW(29, kQuad, device, CreateSurface(), kNull);
    ROW(33, kQuad, device, CreateHelperObject(), kNull);
    ROW(35, kTruth, device, ReadRegistryValue(RegistryRoot::LocalMachine, kA, kB, kC, kD), {0xFFFFFFFF80000002, 64}, kA,
        kB, kC, kD);
    ROW(44, kQuad, device, GetPageEntries());
    ROW(59, kQuad, device, SaveState());
    ROW(60, kNothing, device, RestoreState(kA.value), kA);
    ROW(61, kQuad, device, GetGlyph(0x10001, 0x20002), 0x10001, 0x20002);
    ROW(63, kNothing, device, ReportPages(), kNull);
    ROW(65, kNothing, device, SetPageCount(0x10001), 0x10001);
    ROW(66, kLong, device, GetCopyCount());
    ROW(67, kQuad, device, GetJobInfo());

    CApiHostPageLayout layout(kTable.data());
    ROW(9, kTruth, layout, IsActive());
    ROW(16, kTruth, layout, IsFlagA());
    ROW(17, kTruth, layout, IsFlagB());
    ROW(18, kLong, layout, GetSizePair());
}

TEST(HostPositions, OfTheSettings) {
    CApiHostSettings settings(kTable.data());
    ROW(11, kLong, settings, GetPlatformKind());
    ROW(12, kQuad, settings, GetDevMode());
    ROW(17, kQuad, settings, GetJobSettings(JobRecordKind::Watermark, 11), 60003, 11);
    ROW(21, kQuad, settings, GetModelRecord(ModelList::Papers, 11), 3, 11);
    ROW(22, kLong, settings, GetModelRecordCount(ModelList::Papers), 3);
    ROW(36, kTruth, settings, ReadPrinterData(kA, kB, kC), kA, kB, kC);
    ROW(59, kTruth, settings, LookupModelKeyword(kA, kB), kA, kB);
    ROW(68, kQuad, settings, GetDriverSettings());
    ROW(71, kNothing, settings, GetPrintableArea(kA, 11), kA, 11, kNull);
    ROW(74, kWord, settings, GetOrientationKind(11), 11);
    ROW(76, kQuad, settings, GetCurrentJobSettings());
    ROW(77, kQuad, settings, GetCurrentModelData());
    ROW(78, kQuad, settings, GetCurrentPaper());
    ROW(83, kWord, settings, MapPaperSource(257), 257);
    ROW(84, kQuad, settings, GetOutputOption());
    ROW(85, kQuad, settings, GetThinLineRecord());
    ROW(88, kQuad, settings, GetLegacyOptionTable());
    ROW(89, kQuad, settings, GetDeviceFontTable());
    ROW(90, kTruth, settings, GetModelCodeOverride(CodeKind::Pcl, 257, kA), 2, 1, 257, kA, kNull);
    ROW(93, kWord, settings, GetLanguageId());
    ROW(94, kNothing, settings, LoadHostString(2200, kA, 31), 2200, kA, 31, kNull, kNull, kNull);
    ROW(99, kQuad, settings, GetSystemInfoStrings());
    ROW(117, kTruth, settings, ReadPrinterDataAlt(kA, kB, kC), kA, kB, kC);
    ROW(139, kTruth, settings, HasModelLanguageFlag());
    ROW(163, kTruth, settings, GetModelVerbalineFlag());
    ROW(212, kQuad, settings, GetFileNames());
    ROW(242, kTruth, settings, HasNewFinisher());
    ROW(243, kNothing, settings, CopyWideString(kA, kB), kA, kB);
    ROW(244, kNothing, settings, DeleteUserValue(kA), kA);
    ROW(245, kTruth, settings, GetBoxSourceFlag());
    ROW(246, kTruth, settings, GetBoxSourceMode());
    ROW(247, kQuad, settings, GetDriverDirectory());
    ROW(248, kQuad, settings, GetLanguageText());
    ROW(249, kNothing, settings, GetPageSize(kA), kA, kNull);
    ROW(250, kQuad, settings, GetPrinterName());
    ROW(251, kQuad, settings, GetPrinterNameAlt());
    ROW(252, kTruth, settings, IsClientJob());
    ROW(253, kTruth, settings, IsClientJobAlt());
    ROW(254, kTruth, settings, IsColorJob());
    ROW(255, kLong, settings, MapPdlSelector(11), {11, 8});
    ROW(256, kNothing, settings, NarrowToWide(kA, kB), kA, kB, kNull);
    ROW(257, kNothing, settings, NarrowToWideN(kA, 260, kB), kA, 260, kB, kNull);
    ROW(258, kNothing, settings, NormalizePrinterName(kA), kA);
    ROW(259, kTruth, settings, ReadUserValueW(kA, kB, kC), kA, kB, kC, kNull);
    ROW(260, kNothing, settings, WideToNarrow(kA, kB), kA, kB, kNull);
    ROW(261, kNothing, settings, WideToNarrowN(kA, 260, kB), kA, 260, kB, kNull);
    ROW(262, kTruth, settings, WritePrinterDataAlt(kA, kB, 11, 12), kA, kB, 11, 12);

    CApiHostFileNames names(kTable.data());
    ROW(1, kNothing, names, FormatModuleFileName(kA, kB, 260), kA, kB, 260);
}

TEST(HostPositions, OfTheEngine) {
    const BlitGeometry blit{.source = {11, 12}, .sourceSize = {13, 14}, .dest = {15, 16}, .destSize = {17, -18}};
    const DibConversion dib{.pSourceBits = kA,
                            .sourceStride = 21,
                            .sourceRows = 22,
                            .bitsPerPixel = 24,
                            .compression = 25,
                            .pColorTable = kC,
                            .pTargetBits = kB,
                            .targetStride = 26,
                            .targetRows = 27,
                            .geometry = blit};
    const ToneAdjustment tone{.brightness = 31, .contrast = -32};

    CApiHostEngine engine(kTable.data());
    ROW(11, kOneIfDrawn, engine, FillPath(kA), kA);
    ROW(12, kOneIfDrawn, engine, StrokePath(kA), kA);
    ROW(13, kOneIfDrawn, engine, StrokeAndFillPath(kA), kA);
    ROW(23, kTruth, engine, MustRenderPath(kA, kB), kA, kB);
    ROW(24, kNothing, engine, BeginDraw(kA, kB), kA, kB);
    ROW(26, kNothing, engine, EndDraw());
    ROW(28, kLong, engine, GetClipRects(kA, kB), kA, kB);
    ROW(29, kLong, engine, GetClipComplexity(kA, kB), kA, kB);
    ROW(30, kQuad, engine, GetBlitClipRect(blit.dest, blit.destSize, kA), 15, 16, 17, -18, kA);
    ROW(35, kTruth, engine, ConvertToDib(dib, tone), kA, kB, 11, 12, 0, 0, 13, 14, 17, -18, 21, 26, kC, 24, 15, 16, 22,
        27, 25, kNull, 31, -32);
    ROW(36, kTruth, engine, HalftoneDib(dib), kA, kB, 11, 12, 0, 0, 13, 14, 17, -18, 21, 26, kC, 24, 15, 16, 22, 27, 25,
        kNull);
    ROW(37, kTruth, engine, ConvertRectToDib(kA, blit, kB, kC, 21, tone), kA, 11, 12, 13, 14, 15, 16, 17, -18, kB, kC,
        21, kNull, 31, -32);
    ROW(40, kLong, engine, CompressPackBits(kA, 11, kB), kA, 11, kB);
    ROW(41, kLong, engine, CompressDeltaRow(kA, kB, 11, kC), kA, kB, 11, kC);
    ROW(42, kQuad, engine, CreateTempSurface(kA, blit.sourceSize), kA, 13, 14);
    ROW(43, kQuad, engine, ReleaseTempSurface(kA), kA);
    ROW(44, kNothing, engine, FillSurface(kA, SurfaceFill::White, blit.sourceSize), kA, 0xFF, 13, 14);
    ROW(45, kNothing, engine, OffsetPath(kA, -11, 12), kA, -11, 12);
    ROW(46, kLong, engine, GetMaskRop(0x0D0D), 0x0D0D);
    ROW(47, kNothing, engine, ShiftRow(11, 12, kA, kB, 13), 1, 11, 12, kA, kB, 13);
    ROW(48, kNothing, engine, SyncEngine());
}

TEST(HostPositions, OfTheDrawingObjects) {
    CApiHostSurface surface(kTable.data());
    ROW(0, kNothing, surface, Destroy(kFreeObject), 1);
    ROW(3, kLong, surface, GetStride());
    ROW(6, kQuad, surface, GetBitmapInfo());
    ROW(7, kQuad, surface, GetColorTable());
    ROW(8, kQuad, surface, GetBits());
    ROW(9, kQuad, surface, GetBitmapHandle());

    CApiHostBrush brush(kTable.data());
    ROW(2, kQuad, brush, GetRealization());
    ROW(9, kTruth, brush, AllowsDeviceHatch());
    ROW(16, kQuad, brush, GetPatternColorTable());
    ROW(17, kQuad, brush, GetPatternBits());
    ROW(23, kQuad, brush, RenderHatch(32), 1, 1, 32, 32, kNull);
    ROW(24, kTruth, brush, RenderHatchEx(32), 32, 32, kNull, 1, 1);
    ROW(28, kTruth, brush, IsDevicePattern());

    CApiHostPen pen(kTable.data());
    CApiHostPen penTakingReals(kTableForReals.data());
    ROW(0, kNothing, pen, Destroy(kFreeObject), 1);
    ROW(5, kLong, pen, GetWidth());
    ROW(6, kLong, pen, GetStyle().bits);
    ROW(8, kWord, pen, GetDashCount());
    ROW(9, kQuad, pen, GetDashArray());
    ROW(11, kNothing, pen, SetWidth(12), 12);
    ROW(14, kNothing, penTakingReals, SetAdjustWidth(2.4F), std::bit_cast<i32>(2.4F));
    ROW(15, kNothing, penTakingReals, SetAdjustScale(4.0F), std::bit_cast<i32>(4.0F));
    ROW(18, kNothing, pen, SetColor(0xFFFFFF, kA), 0xFFFFFF, kA);
    ROW(19, kLong, pen, GetColor());
    ROW(20, kTruth, pen, HasSolidColor());
    ROW(26, kQuad, pen, GetBrush(PenBrush::ToRealize), 1);
    ROW(27, kTruth, pen, IsAdjusted());

    CApiHostClip clip(kTable.data());
    ROW(2, kTruth, clip, FillBounds(kA), kA);
    ROW(6, kTruth, clip, HasBounds());
    ROW(7, kTruth, clip, IsComplex());
    ROW(8, kQuad, clip, GetBounds());
    ROW(10, kQuad, clip, GetComplexData());

    CApiHostPath path(kTable.data());
    ROW(1, kQuad, path, GetRecords());
    ROW(3, kNothing, path, Restart());
}

TEST(HostPositions, OfTheFonts) {
    CApiHostFont font(kTable.data());
    ROW(2, kQuad, font, GetFontInfo());
    ROW(6, kQuad, font, GetFontFile());
    ROW(7, kQuad, font, GetGlyphSet());

    CApiHostGlyph glyph(kTable.data());
    ROW(1, kQuad, glyph, GetBitmap(GlyphRotation::Forward), 1);
    ROW(2, kQuad, glyph, GetBits(GlyphRotation::Backward), -1);

    CApiHostGlyphSet glyphSet(kTable.data());
    ROW(1, kQuad, glyphSet, FindTable(0x64616568, kA), 0x64616568, kA);
    ROW(2, kTruth, glyphSet, GetTableAt(11, kA, kB, kC), 11, kA, kB, kC);
    ROW(3, kQuad, glyphSet, FindGlyph(0xFEDC, kA), {0xFEDC, 16}, kA);
    ROW(4, kLong, glyphSet, GetSfntVersion());
    ROW(5, kLong, glyphSet, GetMaxGlyphSize(kA, 11), kA, 11);

    CApiHostFontFile file(kTable.data());
    ROW(12, kLong, file, GetGlyphData(0xFEDC, kA), {0xFEDC, 16}, kA);
    ROW(15, kLong, file, GetFontData(0x64616568, kA, 11), 0x64616568, 0, kA, 11);

    CApiHostFontTable deviceFonts(kTable.data());
    ROW(1, kWord, deviceFonts, GetCount());
    ROW(3, kQuad, deviceFonts, GetFontRecord(11), 11);
    ROW(5, kQuad, deviceFonts, GetStyleName(11), 11);
    ROW(6, kQuad, deviceFonts, GetFaceName(11), 11);
    ROW(9, kWord, deviceFonts, GetFontValue(11), 11);
    ROW(13, kQuad, deviceFonts, GetSymbolSet(11), 11);
}

TEST(HostPositions, OfThePlugInsAndThePrintManager) {
    CApiHostPlugIn plugIn(kTable.data());
    ROW(6, kTruth, plugIn, Supports(PlugInKind::JobEventsEx), 10);
    ROW(7, kTruth, plugIn, Run(kA), kA);
    ROW(7, kNothing, plugIn, Run(PlugInKind::Forwarded, kA, kB, 11, kC.value, kD.value, 0.5F, 12, kA.value), 2, kA, kB,
        11, kC, kD, std::bit_cast<i32>(0.5F), 12, kA);
    ROW(9, kNothing, plugIn, OnJobEvent(11, kA, JobEvent::PageStart, 12), {11, 8}, kA, 3, 12);
    ROW(25, kNothing, plugIn, OnJobEventEx(11, kA, JobEvent::DocumentEnd, kWholeJob), {11, 8}, kA, 2, -1);

    CApiPrintManagerClient client(kTable.data());
    ROW(0, kNothing, client, Destroy(kFreeObject), 1);
    ROW(5, kNothing, client, GetItem(PrintManagerItem::Password, kA, kB), 19, kA, kB);
    ROW(6, kNothing, client, SetItem(PrintManagerItem::PolicyKey, kA), 8, kA);
}

TEST(HostPositions, OfTheInstaller) {
    CApiHostInstaller installer(kTable.data());
    ROW(5, kQuad, installer, GetModuleStamp(kA), kA);
    ROW(6, kTruth, installer, WantsNarrowPath());
    ROW(7, kTruth, installer, ReadModuleEntry(kA, kB), kA, kB);
    ROW(8, kTruth, installer, SetModuleRegistryEntry(kA, kB), kA, kB);
    ROW(9, kNothing, installer, RemoveModuleEntry(kA, 11), kA, 11);
    ROW(13, kTruth, installer, CheckCapability(2), 2);
    ROW(14, kTruth, installer, CanInstall());
    ROW(18, kNothing, installer, NarrowToWide(kA, kB), kA, kB, kNull);
    ROW(21, kQuad, installer, FormatModuleFileName(kA), kA);
}

TEST(HostPositions, OfTheDialogSite) {
    CApiHostDlgSite site(kTable.data());
    ROW(8, kQuad, site, GetSettings());
    ROW(9, kQuad, site, GetPlatformInfo());

    CApiHostPlatformInfo platform(kTable.data());
    ROW(1, kLong, platform, GetPlatformKind());
}

// Our compiler keeps a pointer to a virtual member as one more than its byte offset in the table.
template <class Member>
size_t PositionOf(Member member) {
    return (std::bit_cast<std::array<uptr, 2>>(member)[0] - 1) / sizeof(void*);
}

// The drawing operations all look alike, and the stand-in host calls them by name. The others are called by position
// in bare_tables_test.cpp.
TEST(ModulePositions, OfTheDrawingOperations) {
    EXPECT_EQ(PositionOf(&CApiPDL::EmitTextOut), 9U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitStretchBlt), 10U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitBitBlt), 11U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitPatBlt), 12U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitLineTo), 13U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitFillRect), 14U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitFillPath), 15U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitStrokePath), 16U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitStrokeAndFillPath), 17U);
    EXPECT_EQ(PositionOf(&CApiPDL::EmitScanLines), 20U);
    EXPECT_EQ(PositionOf(&CApiPDL::ForwardToPlugIn), 21U);
    EXPECT_EQ(PositionOf(&CApiPDL::SetBrightnessContrast), 36U);
}

}  // namespace
}  // namespace pcl5e::test
