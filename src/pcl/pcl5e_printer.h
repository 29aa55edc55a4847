// The command writer: the one door through which PCL 5e and HP-GL/2 reach the printer.
//
// Short commands gather in a buffer; bulk data goes straight to the host. A setter writes nothing when the printer
// already has its value, and every command switches the printer to its own language first.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/raster_ops.h"
#include "pcl/base_printer.h"
#include "pcl/printer_state.h"

namespace pcl5e {

// What the accounting comments say of a sheet.
struct PageComments {
    bool color = false;
    u32 copies = 1;
    std::string_view paperName;
};

// The characteristics by which a font is asked for.
struct FontSelection {
    u16 points = 0;
    u16 symbolSet = 0;  // number x 32 + letter - 64
    u16 style = 0;
    i16 weight = 0;
};

struct MissingGlyph {
    u16 code;
    size_t index;  // of its first use in the run
};

// A glyph that is downloaded under this code has none: it is only a part of others.
constexpr u16 kUncodedCharacter = 65535;

class CPcl5ePrinter final : public CBasePrinter {
public:
    // command_buffer.cpp
    void FlushBuffer();
    // These two close the open command and flush; with none open they do nothing and answer false.
    bool EndEscape();
    bool EndGLCommand();
    void EnterPCLMode();
    void EnterGLMode();
    // Leaves the printer in PCL with nothing pending, so that the caller may write to the host itself.
    void PrepareForBulkData();

    // job_commands.cpp
    void ResetPrinter();
    void InvalidateState();
    void InvalidateJobState();
    void InvalidatePageState();
    void EndPage(const std::optional<PageComments>& comments = std::nullopt);
    void EndBlankPage(const std::optional<PageComments>& comments = std::nullopt);
    void MarkBlankPage(bool manualDuplex);
    PageSetup& LastPageSetup() { return m_LastPageSetup; }

    // pcl_commands.cpp: the page
    void SetCopies(u16 copies);
    void SetDuplex(PclDuplex mode);
    // Writes nothing: for a mode that the job header has selected.
    void RememberDuplex(PclDuplex mode);
    void SetUnitOfMeasure(u16 unitsPerInch);
    void SetPaperSource(u8 source);
    void SetOrientation(PclOrientation orientation);
    void SetPrintDirection(u16 degrees);
    void SetPictureFrameAnchor();
    void SetPictureFrameWidth(i32 decipoints);
    void SetPictureFrameHeight(i32 decipoints);
    void MoveCursor(i32 x, i32 y);
    // For a cursor that the printer has moved to where the writer cannot tell.
    void ForgetCursor() {
        m_Page.cursor = kUnsetPoint;
        m_Page.bCursorStretched = false;
    }
    // For a pen last placed under another scaling: the same figure can go on from there, but no move in dots can.
    void NotePenInStretchedUnits() { m_Page.bCursorStretched = true; }

    // pcl_commands.cpp: text
    void SetTextPath(TextPath path);
    void SelectSymbolSet(u16 value);

    // font_selection.cpp
    void SetTextParsingMethod(const FontInfo& font);
    // For soft fonts too. False when the font was selected already.
    bool SelectDeviceFont(const FontInfo& font, const FontSelection& selection);

    // text_output.cpp. A position for each code; the caller has moved the cursor to the first.
    void OutputTextAt(std::span<const u16> codes, std::span<const Point> positions);
    // These two are for command text, and hold nothing back.
    void OutputText(std::span<const u16> codes);
    void OutputWideText(std::span<const u16> codes);

    // soft_fonts.cpp. The mark tells the cache whether the font is bound to its size.
    static void SetFontScalingMode(FontInfo& font, bool bitmap);
    // Whether the printer has the font's header.
    bool QueryFont(const FontInfo& font);
    void ReserveFontMemory(u64 bytes) { MakeRoom(bytes); }
    // Each once, in order of first use. A font that is out of codes starts anew, so ask this before QueryFont.
    std::vector<MissingGlyph> GetMissingGlyphsWithIndex(const FontInfo& font, std::span<const u16> codes);
    // False, with nothing written, when the printer has the header.
    bool BeginFontDownload(const FontInfo& font, u32 headerSize);
    void SendFontData(std::span<const u8> bytes);
    void EndFontDownload();
    void SelectSoftFont(const FontInfo& font);
    // True when the font being downloaded has the character already, or is a device font and needs none.
    bool IsGlyphDownloaded(u16 character) const;
    void DownloadGlyph(u16 character, std::span<const u8> block, bool continuation = false);
    void EndGlyphDownload() { EndFontDownload(); }
    // Writes nothing: the printer needs no word that a run has ended.
    void EndOutputText(const FontInfo&) {}
    static u16 GetSoftFontID(const CDownloadFont& entry);
    void DeleteSoftFont(const CDownloadFont& entry);

    // pcl_commands.cpp: raster
    void SetRasterResolution(u16 dpi);
    void SetRasterPresentation(RasterPresentation presentation);
    void SetRasterHeight(i32 rows);
    void SetRasterWidth(i32 dots);
    void StartRaster(RasterStart start);
    void SetCompressionMode(Compression mode);
    void TransferRasterRow(std::span<const u8> data);
    void EndRaster();

    // pcl_commands.cpp: fills
    void SetSourceTransparency(Transparency mode);
    void SetPatternTransparency(Transparency mode);
    void SetLogicalOperation(Rop3 rop);
    void SetPixelPlacement(PixelPlacement placement);
    void SetPatternReference(PatternReference reference);
    void SetRectWidth(i32 dots);
    void SetRectHeight(i32 dots);
    void FillRectangle(PatternType type);
    // Writes nothing: names the pattern that the next definition, selection or fill is about.
    void SetCurrentPattern(u16 logicalId) { m_Page.nCurPattern = logicalId; }
    void SelectPattern(PatternType type);
    void DefinePattern(const PatternFormat& format, std::span<const u8> rows);
    u16 GetPrinterPatternID(u16 logicalId);

    // gl_figures.cpp
    void GLPlotAbsolute(std::span<const Point> points);
    void GLPenDown(std::span<const Point> points = {});
    void GLPenUp(std::span<const Point> points = {});
    void GLBezierAbsolute(std::span<const Point> points);
    void GLPolygonMode(PolygonMode mode);
    void GLFillPolygon(FillMethod method);
    void GLEdgePolygon();
    void GLCircle(u16 radius);
    void GLFillWedge(u16 radius, f32 start, f32 sweep);
    void GLEdgeWedge(u16 radius, f32 start, f32 sweep);
    void GLArcAbsolute(Point centre, f32 sweep);
    void GLFillRectRelative(i32 dx, i32 dy);

    // gl_attributes.cpp
    void GLInitialize();
    void GLInputRelativeP1P2(i32 p1x, i32 p1y, i32 p2x, i32 p2y);
    void GLScale(ScaleType type, f32 xMin, f32 xFactor, f32 yMin, f32 yFactor);
    // One user unit to the device dot, with y growing downward as in PCL.
    void GLScaleToDots(i32 resolution);
    void GLAnchorCorner(i32 x, i32 y);
    void GLInputWindow(const Rect& window);
    void GLResetInputWindow();
    void GLSelectPen(GLPen pen);
    void GLPenWidth(GLPen pen, f32 width);
    void GLPenWidthUnit(PenWidthUnit unit);
    void GLLineAttributes(GLLineEnd end, GLLineJoin join, u16 miterLimit);
    void GLLineType(u8 type, LineTypeMode mode = LineTypeMode::Relative, f32 length = 0);
    void GLUserLineType(u8 index, std::span<const f32> gaps);
    // For a user pattern, these two take its logical id.
    void GLFillType(FillType type, u16 option1, u16 option2 = 0);
    void GLScreenedVectors(ScreenType type, u16 option);
    void GLMergeControl(Rop3 rop);
    void GLTransparencyMode(GLTransparency mode);
    void GLCharacterFill(CharacterFill mode, GLPen edgePen);

private:
    // An escape as the printer's manual spells it, without the ESC: "&l#O", "(#X", "*rC".
    struct Escape {
        template <size_t size>
        constexpr Escape(const char (&form)[size])
            : group(static_cast<u16>(form[0] | (form[1] == '#' ? 0 : form[1] << 8))), terminator(form[size - 2]) {}
        u16 group;  // one or two characters, the first in the low byte
        char terminator;
    };
    enum class GLCommandState : u8 { Closed, MnemonicOnly, HasParameters };

    // command_buffer.cpp
    void PutByte(char byte) {
        if (m_nPending == m_Buffer.size()) FlushBuffer();
        m_Buffer[m_nPending++] = byte;
    }
    void PutString(std::string_view text);
    void PutNumber(i32 value);
    void PutReal(f32 value);
    template <class Value>
    void PutValue(Value value) {
        if constexpr (std::is_floating_point_v<Value>) {
            PutReal(value);
        } else {
            PutNumber(static_cast<i32>(value));
        }
    }
    void FlushIfHalfFull();
    // Straight to the host, past whatever is pending.
    void WriteDirect(std::string_view bytes);
    void WriteDirect(std::span<const u8> bytes);
    void ForgetPrinterPatternIds();

    void PutEscPrefix(u16 group);
    void BeginEscape(u16 group);
    // The terminator stays pending, since the next escape may continue the group.
    template <class... Value>
    void PutEscape(Escape escape, Value... value) {
        BeginEscape(escape.group);
        (PutValue(value), ...);
        m_cPendingTerm = escape.terminator;
    }
    // True when it wrote.
    template <class Value>
    bool PutEscapeIfChanged(i32& slot, Escape escape, Value value) {
        if (!Update(slot, value) || slot == kUnset) return false;
        PutEscape(escape, value);
        return true;
    }

    void BeginGLCommand(std::string_view mnemonic);
    template <class Value>
    void GLPutParameter(Value value) {
        if (m_nGLState == GLCommandState::HasParameters) PutByte(',');
        PutValue(value);
        m_nGLState = GLCommandState::HasParameters;
    }
    template <class... Values>
    void GLCommand(std::string_view mnemonic, Values... parameters) {
        BeginGLCommand(mnemonic);
        (GLPutParameter(parameters), ...);
    }
    // Each value a parameter of the open command, however long the list.
    template <class Values>
    void GLPutList(const Values& values) {
        for (const auto value : values) {
            GLPutParameter(value);
            FlushIfHalfFull();
        }
    }
    void GLPutPointList(std::span<const Point> points);

    // job_commands.cpp
    void PutWhiteDot(std::string_view startRaster);
    void EjectSheet(const std::optional<PageComments>& comments);

    // font_selection.cpp
    void PutFontCharacteristics(const FontInfo& font, const FontSelection& selection);

    // text_output.cpp. How a Japanese device font is written in columns and turned.
    struct TextLayout {
        bool vertical = false;
        u16 direction = 0;
        bool turned = false;
    };
    void PutCharacter(std::string_view bytes, const TextLayout& layout);
    void PutText(std::string_view bytes);

    // gl_labels.cpp
    void GLDefineLabelFont(const FontInfo& font, const FontSelection& selection, u16 typeface);
    void GLSelectFillFromPattern();
    void GLMoveToLabel(Point position);
    void GLCharacterLabel(std::string_view bytes);
    void GLTextLabel(std::string_view bytes);
    void GLLabel(std::string_view bytes, char terminator);

    // gl_figures.cpp
    void PutPENumber(i64 value);
    void PutPEStep(i64 dx, i64 dy, bool penUp);
    void PutPEPointsFromPen(std::span<const Point> points, bool penUp);
    void NotePolygonStart(Point point);

    // gl_attributes.cpp: as GLFillType, with the printer's id of a user pattern.
    void PutFillType(FillType type, u16 option1, u16 option2 = 0);

    // cache_commands.cpp
    bool IsSamePattern(const CDownloadPattern& a, const CDownloadPattern& b) const override;
    bool IsSameFont(const CDownloadFont& entry, u32 key, const FontInfo& font) const override;
    void DeleteFont(const CDownloadFont& entry) override;
    u32 GetFontHash(const FontInfo& font) const override;
    u32 GetPatternHash(const CDownloadPattern& entry) const override;
    void DownloadPattern(const CDownloadPattern& entry) override;

    std::array<char, 128> m_Buffer{};
    size_t m_nPending = 0;
    char m_cPendingTerm = 0;  // in upper case; 0 when no escape is open
    u16 m_wPendingPrefix = 0;
    GLCommandState m_nGLState = GLCommandState::Closed;
    bool m_bGLMode = false;
    bool m_bPEOpen = false;

    PclJobState m_Job;
    PclPageState m_Page;
    GLState m_GL;
    PageSetup m_LastPageSetup;
};

}  // namespace pcl5e
