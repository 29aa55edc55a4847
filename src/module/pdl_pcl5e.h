// CPdlPcl5e is the object that the host drives to print a job.
// This header is a table of contents, grouped by the file that defines each member.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/api_pdl.h"
#include "host/drawing_params.h"
#include "host/engine.h"
#include "host/records.h"
#include "module/pdl_init.h"

namespace pcl5e {

class CPcl5ePrinter;
enum class InkBit : u8;
struct Area;
struct FillRecord;
struct Image;
struct PageSetup;
struct ScaledGlyph;
struct SentTrueTypeTable;

// What the current fill is made of. Black holds until the first brush is selected.
enum class FillKind : u8 { Black, Shade, Pattern, CrossHatch };

class CPdlPcl5e : public CApiPDL, public CPDLInit {
public:
    // module/pdl_pcl5e.cpp
    CPdlPcl5e();
    ~CPdlPcl5e() override;
    void* Destroy(u32 flags) override;
    void SetHost(CApiHostDevice* device) override;
    void UpdateEngine() override;
    void SetHostData(u32 value) override { m_dwHostData = value; }
    u32 GetHostData() override { return m_dwHostData; }
    void SetBrightnessContrast(i32 brightness, i32 contrast) override;
    u32 Emitpassthrough(u32 dwHostArg, const PassThroughParams* params) override;

    // module/plug_ins.cpp
    u32 ForwardToPlugIn(u32 dwHostArg, u64 a, u64 b, f32 c, u32 d, u64 e) override;

    // module/job_start.cpp, module/page_start.cpp, module/job_end.cpp
    u32 EmitStartDoc(u32 dwHostArg) override;
    u32 EmitStartPage(u32 dwHostArg, PageEntry entry) override;
    u32 EmitEndPage(u32 dwHostArg, HostBool bBlankPage) override;
    u32 EmitEndDoc(u32 dwHostArg) override;

    // drawing/blits.cpp
    u32 EmitBitBlt(u32 dwHostArg, BitBltParams* params) override;
    u32 EmitStretchBlt(u32 dwHostArg, StretchBltParams* params) override;

    // drawing/rect_fills.cpp
    u32 EmitPatBlt(u32 dwHostArg, PatBltParams* params) override;
    u32 EmitFillRect(u32 dwHostArg, FillRectParams* params) override;
    u32 EmitScanLines(u32 dwHostArg, ScanLinesParams* params) override;

    // drawing/gl_lines.cpp
    u32 EmitLineTo(u32 dwHostArg, LineToParams* params) override;

    // drawing/paths.cpp
    u32 EmitFillPath(u32 dwHostArg, FillPathParams* params) override;
    u32 EmitStrokePath(u32 dwHostArg, StrokePathParams* params) override;
    u32 EmitStrokeAndFillPath(u32 dwHostArg, StrokeFillPathParams* params) override;

    // text/text_out.cpp
    u32 EmitTextOut(u32 dwHostArg, TextOutParams* params) override;

    // text/truetype_header.cpp. The length of the header of a font with these tables.
    static u64 GetTrueTypeHeaderSize(std::span<const SentTrueTypeTable> tables);

    // Operations of the host that mean nothing in PCL 5e, with the answers that the host expects.
    u32 Reserved19(u32, void*) override { return 0; }
    u32 Reserved22(u32, u64, u64, f32, u32, u64) override { return 1; }
    u32 Reserved23() override { return 1; }
    void Reserved24() override {}
    u32 Reserved25() override { return 0; }
    u32 Reserved26() override { return 0; }
    u32 Reserved27() override { return 1; }
    void Reserved28() override {}
    u32 Reserved29() override { return 1; }
    void Reserved30() override {}
    void Reserved31() override {}
    u32 Reserved32(u32, u64, u64, f32, u32, u64) override { return 1; }
    u32 Reserved33() override { return 1; }
    void Reserved34() override {}
    u32 Reserved35() override { return 0; }

private:
    // module/job_start.cpp
    void SendJobPreamble(PageEntry entry);
    u32 SendDuplexGuidePage();  // 1
    void ForgetDownloads();
    bool TakeBrightnessFromJob();  // false when there are no job settings

    bool m_bPreamblePending = false;
    bool m_bGuidePagePending = true;  // one guide for all the jobs of a split document

    // module/page_start.cpp
    enum class PaperBlock { WithMediaType, WithoutMediaType };
    bool SplitsJobAt(PageEntry entry, ModelDoor door) const;
    std::optional<PageSetup> DecidePageSetup();
    void SendPageSetup(const PageSetup& page, const PageSetup& last);
    void SendResolution();
    void SendPaperBlock(PaperBlock kind);

    // module/job_end.cpp
    void EndSheet(bool counted);
    void EndJob();

    u32 m_nPage = 0;                // within the job, for the plug-ins
    u32 m_nPageEntry = 0;           // the host's entry of the page after the current one
    bool m_bPageContinues = false;  // the last page did not eject its sheet
    bool m_bPageAccounting = false;
    u32 m_nMonoPages = 0;  // sheets counted, over all jobs

    // drawing/blits.cpp
    bool NeedsNoConversion(CApiHostSurface& source) const;
    u32 SendBitBltSource(BitBltParams& block);
    u32 SendStretchBltSource(StretchBltParams& block);

    // drawing/converted_blits.cpp. Those with a rectangle cut it to the blit, and answer 1 when they send nothing.
    ToneAdjustment ToneFor(CApiHostSurface& source, u32 rop4) const;
    u32 BitBltClip(const BitBltParams& block, Rect& rect);
    u32 StretchBltClip(const StretchBltParams& block, Rect& rect);
    u32 SendImageClip(CApiHostSurface& source, const BlitGeometry& whole, Rect& rect, u32 rop4);
    bool CopyImageByHost(CApiHostSurface& source, CApiHostSurface& target, const BlitGeometry& blit, u32 rop4);
    bool StretchImageByHost(CApiHostSurface& source, CApiHostSurface& target, const BlitGeometry& blit, u32 rop4);
    template <class Block>
    void BlitByHost(Block& block);
    void BitBltByHost(BitBltParams& block);
    void StretchBltByHost(StretchBltParams& block);

    // drawing/images.cpp
    void SendImage(CApiHostSurface& source, Point from, Point dest, Size size, CApiHostClip* clip, u32 rop4);
    void SendImageRows(const Image& image);
    void SendImageNoClip(const Image& image);
    void SendImageRectClip(const Image& image, const Rect& rect);
    void SendImageMaskClip(const Image& image, ClipRectList rects, u32 rop4);
    void SendImageBlock(const Area& band, size_t rowBytes, std::span<const u8> mask);
    void SendImageScanClip(const Image& image, ClipRectList rects);

    // drawing/raster_graphic.cpp. In these rows a set bit is ink.
    void SendRasterLine(const Area& line, std::span<const u8> row);
    void SendRasterRowPackBits(std::span<const u8> row);  // inside a raster graphic that the caller has started

    std::vector<u8> m_PackedRow;  // their output area, kept so that no row needs an allocation

    // drawing/rendered_paths.cpp. A stroke needs its pen.
    void FillPathByRender(FillPathParams& block);
    void StrokePathByRender(StrokePathParams& block);
    void StrokeAndFillPathByRender(StrokeFillPathParams& block);
    void PaintShape(const std::optional<Image>& shape, CApiHostClip* clip, u32 rop4, InkBit ink);
    void SendImageScanLine(const Image& shape, CApiHostClip* clip, u32 rop4, InkBit ink);
    void FillRowSpans(const Area& line, const u8* row, InkBit ink);

    // drawing/brushes.cpp and drawing/bitmap_pattern.cpp. A brush that cannot be realised leaves the current fill.
    void SelectBrush(CApiHostBrush* brush, bool useDeviceHatch = false);
    void SelectPenBrush(CApiHostPen* pen);
    bool RealizeBrush(CApiHostBrush& brush, FillRecord& fill, bool useDeviceHatch);
    FillRecord RealizeColor(ColorRef color) const;
    u8 AdjustGrayLevel(u8 level) const;
    void DownloadBrushPattern(CApiHostBrush* brush, const FillRecord& fill);
    void SendGrayPattern(u8 gray, u16 dpi);
    void SendDIBPattern(CApiHostBrush& brush, const BITMAPINFOHEADER& bitmap, u16 dpi);

    FillKind m_nFillKind = FillKind::Black;
    u16 m_nFillValue = 0;                        // a percentage, a logical pattern id or the host's hatch index
    u16 m_nNextPatternId = kFirstUserPatternId;  // the one last given to a bitmap brush

    // drawing/paint.cpp
    PatternType FillPatternType() const;
    void SetPendingPattern();
    void SelectPatternType();
    void SetFillTypeGL2(FillOptions options);
    void SetScreenedVectorsGL2();
    void SetRop3(u32 rop4);
    void SetMixRop(u32 mix);
    void SetMixGL2(u32 mix);
    void SetMaskRopPass1(u32 rop4);
    void SetMaskRopPass2(u32 rop4);

    // drawing/rect_fills.cpp. The rectangles include all four edges; SetPendingPattern comes first.
    void FillRectClipped(const Rect& rect, CApiHostClip* clip);
    void FillRectPcl(const Rect& rect, PatternType type);
    void FillScanLineRects(CApiHostPath& scanLines, CApiHostClip* clip);

    // drawing/paths.cpp and drawing/gl_paths.cpp
    void PaintPathGL2(CApiHostPath& path, bool hasBrush, u32 mix, FillOptions options);
    void SendPathGL2(const PathRecord& first);
    bool SendFillPathGL2(const PathRecord& first, bool hasBrush);  // true when the polygon buffer holds the path
    bool IsSamePathAsLast(const PathRecord& first) const;
    void RememberPath(const PathRecord& first);
    void ForgetPath() { m_PathCache.isSet = false; }

    // The path of a single record that the printer's polygon buffer holds, so that it need not be sent again.
    struct {
        bool isSet = false;
        u32 flags = 0;
        u32 count = 0;
        std::array<Point, 256> points;
    } m_PathCache;

    // drawing/gl_lines.cpp
    void SetLineAttributes(PenStyle style, f32 miterLimit);
    void SetPenWidth(u32 dots);
    void SetLineType(CApiHostPen& pen);
    void SendPolylineClipped(std::span<const Point> points, CApiHostClip* clip);

    u8 m_nLineTypeNo = 0;  // the dash pattern last defined

    // text/text_out.cpp. From here on a run has a font with a description, and a position for each code.
    void TextOutSoftFont(const TextOutParams& run, bool asOutlines);

    // text/text_paint.cpp
    void FillOpaqueRect(const TextOutParams& run);
    void BeginTextPaint(const TextOutParams& run);
    void EndTextPaint(const TextOutParams& run);
    // All that follows the download: colour, raster operation, font selection, cursor and codes. A later piece of a
    // run (`continuesRun`) does not start the run, so its first x is not the run's first.
    void PrintWithSoftFont(const TextOutParams& run, bool continuesRun);

    // text/device_font_text.cpp. False, with nothing written, when the printer has no such font.
    bool TextOutDeviceFont(const TextOutParams& run);

    // text/bitmap_font.cpp. A later piece of a run (`continuesRun`) is not empty for a code 0 at its start.
    void TextOutBitmapFont(const TextOutParams& run, bool continuesRun = false);
    void DownloadBitmapFontAndPrint(const TextOutParams& run, bool continuesRun);

    // text/graphics_text.cpp
    void TextOutAsGraphics(const TextOutParams& run);
    void SendLargeBitmapFont(const ScaledGlyph& glyph, Point position, const TextOutParams& run);

    // text/truetype_font.cpp. A run that the printer cannot take as outlines goes as bitmaps.
    void TextOutTrueTypeFont(const TextOutParams& run);

    const std::unique_ptr<CPcl5ePrinter> m_pPrinter;
    CApiHostEngine* m_pEngine = nullptr;
    u32 m_dwHostData = 0;
    i32 m_nBrightness = 0;
    i32 m_nContrast = 0;
};

}  // namespace pcl5e
