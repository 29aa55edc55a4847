// The PCL side of the printer model: pages, the cursor, rectangles and raster graphics.
#include "tests/harness/page_renderer.h"

#include <algorithm>

#include "tests/harness/printer/bytes.h"
#include "tests/harness/printer/plotter.h"
#include "tests/harness/printer/raster_rows.h"
#include "tests/harness/printer/typesetter.h"

namespace pcl5e::test {
namespace {

using namespace printer;

// Interprets the items of a parsed print stream one by one and gathers pages, characters and any
// error in a Printout. Printer::Run passes HP-GL/2 commands to the plotter and text to the
// typesetter, which also gets first pick of the escapes before the three handlers here. Plotter
// and typesetter draw on the same Sheet as the rectangles and rasters. Both may hold unfinished
// output, so Run has it finished before an item can change the page beneath it. TakePage records a
// page with the orientation and resolution then in force.
constexpr int kFillWithCurrentPattern = 5;

class Printer {
public:
    Printer(Printout& printout, PageOptions options) : m_printout(printout), m_sheet(options) { Reset(); }

    // Must follow Reset, which puts the sheet at 300 and the raster at 75. Setting both alike
    // meets the condition in StartRaster, and ScaleToDots comes last because it divides by the
    // sheet's resolution.
    void AssumePageSetup(int resolution) {
        m_sheet.resolution = m_state.rasterResolution = resolution;
        m_plotter.ScaleToDots();
    }

    void Print(std::string_view bytes, bool needsPage) {
        size_t offset = 0;
        try {
            for (const StreamItem& item : m_printout.stream.items) {
                offset = item.offset;
                Run(item);
            }
            m_typesetter.FinishCharacter();
            m_plotter.FinishLine();
            m_printout.error = m_printout.stream.error;
        } catch (const Malformed& fault) {
            // The offset is that of the item last run, so the message points at its bytes. Pages
            // taken before the fault stay in the printout, and a marked sheet is still taken
            // below.
            m_printout.error = DescribeFault(offset, fault.reason, bytes.substr(offset));
        }
        if (m_sheet.IsMarked() || (needsPage && m_printout.pages.empty())) TakePage(false);
    }

private:
    struct State {
        Spot cursor;
        int orientation = 0;
        Paint paint;
        int patternId = 0;
        int rectangleWidth = 0;
        int rectangleHeight = 0;
        int rasterResolution = 75;
        int compression = 0;
        std::optional<int> rasterWidth;
        std::optional<int> rasterHeight;
    };

    struct Raster {
        int left = 0;
        int top = 0;
        int visibleWidth = 0;
        i64 rows = 0;
        std::vector<u8> row;
    };

    void Run(const StreamItem& item) {
        if (item.name != "*cE" && item.name != "(sW") m_typesetter.FinishCharacter();
        if (item.kind == ItemKind::GlCommand) return m_plotter.Run(item);
        m_plotter.FinishLine();
        if (item.kind == ItemKind::Uel || item.name == "E") {
            // Ejects first, because TakePage stores the orientation and resolution that Reset
            // clears.
            EjectMarkedPage();
            Reset();
        } else if (item.kind == ItemKind::FormFeed || item.name == "PAGE") {
            TakePage(true);
        } else if (item.kind == ItemKind::Text) {
            for (const u16 code : item.codes) m_typesetter.Print(code, m_state.cursor, m_state.paint);
        } else if (item.kind == ItemKind::Escape && !m_typesetter.Run(item)) {
            RunPageEscape(item);
            RunPaintEscape(item);
            RunRasterEscape(item);
        }
    }

    // The sheet's values go first, since Initialize places the pen, anchor and P1 by the sheet's
    // frame. The raster operation is restored there, not here.
    void Reset() {
        m_state = {};
        m_sheet.resolution = 300;
        m_sheet.frame = {};
        m_sheet.DeletePatterns();
        m_plotter.Initialize();
        m_typesetter.Reset();
    }

    void TakePage(bool isEjected) {
        m_printout.pages.push_back({m_sheet.Eject(), m_state.orientation, m_sheet.resolution, isEjected});
        m_state.cursor.y = 0;
    }

    void EjectMarkedPage() {
        if (m_sheet.IsMarked()) TakePage(true);
    }

    void RunPageEscape(const StreamItem& escape) {
        const std::string& name = escape.name;
        const f64 value = escape.Number();
        // A signed value moves from the present position, an unsigned one replaces it, and neither
        // goes below zero. From 100, +30 gives 130, 30 gives 30 and -150 gives 0.
        const auto move = [&](f64& position) { position = std::max(0.0, value + (escape.hasSign ? position : 0)); };
        if (name == "*pX") move(m_state.cursor.x);
        if (name == "*pY") move(m_state.cursor.y);
        if (name == "%B" && value == 1) m_plotter.PlacePen(m_state.cursor);
        if (name == "%A" && value == 1) m_state.cursor = m_plotter.Pen();
        if (name == "&uD") m_sheet.resolution = ToDot(value);
        if (name == "*cX") m_sheet.frame.x = value;
        if (name == "*cY") m_sheet.frame.y = value;
        if (name == "&lH" || name == "&lS" || name == "&lA" || (name == "&lO" && value != m_state.orientation)) {
            // The old page must be taken before the orientation changes, as TakePage stores it. An
            // &lO that repeats the present orientation does not get here, so it neither ejects nor
            // homes the cursor.
            EjectMarkedPage();
            m_state.cursor = {};
            if (name == "&lO") m_state.orientation = ToDot(value);
        }
    }

    void RunPaintEscape(const StreamItem& escape) {
        const std::string& name = escape.name;
        const int value = ToDot(escape.Number());
        if (name == "*lO") m_sheet.rop = value;
        if (name == "*vN") m_state.paint.opaqueSource = value == 1;
        if (name == "*vO") m_state.paint.opaquePattern = value == 1;
        // Captures the pattern id of this moment: a later *cG leaves the current paint as it is.
        if (name == "*vT") m_state.paint = PaintWith(value);
        if (name == "*pR") m_state.paint.origin = m_state.cursor;
        if (name == "*cG") m_state.patternId = value;
        if (name == "*cW") m_sheet.DefinePattern(m_state.patternId, escape.text);
        if (name == "*cA") m_state.rectangleWidth = value;
        if (name == "*cB") m_state.rectangleHeight = value;
        if (name == "*cP") FillRectangle(value);
    }

    Paint PaintWith(int kind) const {
        Paint paint = m_state.paint;
        paint.pattern = static_cast<PatternKind>(kind);
        paint.patternId = m_state.patternId;
        return paint;
    }

    void FillRectangle(int kind) {
        Paint paint = kind == kFillWithCurrentPattern ? m_state.paint : PaintWith(kind);
        // A white fill erases whatever the transparency.
        paint.opaquePattern |= paint.pattern == PatternKind::White;
        const int x = ToDot(m_state.cursor.x);
        const int y = ToDot(m_state.cursor.y);
        // The corner is rounded before the size is added, so the size stays exact: at x 10.6 a
        // width of 20 runs from 11 to 31.
        m_sheet.PaintBox({x, y, x + m_state.rectangleWidth, y + m_state.rectangleHeight}, paint);
    }

    void RunRasterEscape(const StreamItem& escape) {
        const std::string& name = escape.name;
        const int value = ToDot(escape.Number());
        if (name == "*tR") m_state.rasterResolution = value;
        if (name == "*rS") m_state.rasterWidth = value;
        if (name == "*rT") m_state.rasterHeight = value;
        if (name == "*bM") m_state.compression = value;
        if (name == "*rA") StartRaster(value == 1);
        if (name == "*rC") EndRaster();
        if (name != "*bW" && name != "*bY") return;
        // Data without a preceding *rA opens a raster at column 0, on the cursor's row.
        if (!m_raster) StartRaster(false);
        if (name == "*bY") {
            std::fill(m_raster->row.begin(), m_raster->row.end(), 0);
            m_raster->rows += value;
        } else {
            DecodeRasterData(m_state.compression, escape.text, m_raster->row, [this](int count) { PaintRows(count); });
        }
    }

    void StartRaster(bool atCursor) {
        Require(m_state.rasterResolution == m_sheet.resolution, "a raster whose dots are not the page's units");
        Raster& raster = m_raster.emplace(Raster{});
        raster.left = atCursor ? ToDot(m_state.cursor.x) : 0;
        raster.top = ToDot(m_state.cursor.y);
        const int room = std::max(0, m_sheet.Box().right - raster.left);
        // Dots beyond the right edge are cut here. With 2100 dots of room, a width of 3000 becomes
        // 2100, held in (2100 + 7) / 8 = 263 bytes.
        raster.visibleWidth = std::min(room, m_state.rasterWidth.value_or(room));
        raster.row.resize((raster.visibleWidth + 7) / 8);
    }

    void PaintRows(int count) {
        Raster& raster = *m_raster;
        // Rows below the page are not painted but still counted, because EndRaster checks the
        // height and moves the cursor by the full count. With top 3290 and a page bottom of 3300,
        // 50 rows paint 10.
        const i64 bottom = std::min<i64>(raster.top + raster.rows + count, m_sheet.Box().bottom);
        for (i64 y = raster.top + raster.rows; y < bottom; ++y) {
            m_sheet.PaintRow(raster.left, static_cast<int>(y), raster.row.data(), raster.visibleWidth, m_state.paint);
        }
        raster.rows += count;
    }

    void EndRaster() {
        m_state.compression = 0;
        if (!m_raster) return;
        const i64 rows = m_raster->rows;
        // Without *rT the count is compared with itself and passes.
        Require(rows == m_state.rasterHeight.value_or(rows),
                "a raster of " + std::to_string(rows) + " rows, which is not its height");
        // The cursor lands at the raster's left edge, on the first row beneath it: top 100 and 40
        // rows give y 140.
        m_state.cursor = {static_cast<f64>(m_raster->left), static_cast<f64>(m_raster->top + rows)};
        m_raster.reset();
    }

    Printout& m_printout;
    Sheet m_sheet;
    Plotter m_plotter{m_sheet, m_printout};
    Typesetter m_typesetter{m_sheet, m_printout};
    State m_state;
    std::optional<Raster> m_raster;
};

}  // namespace

Printout PrintJob(std::string_view bytes, PageOptions options) {
    Printout printout;
    printout.stream = ReadJob(bytes);
    Printer(printout, options).Print(bytes, false);
    return printout;
}

Printout PrintFragment(std::string_view bytes, PageOptions options) {
    Printout printout;
    printout.stream = ReadFragment(bytes);
    Printer printer(printout, options);
    printer.AssumePageSetup(options.resolution);
    printer.Print(bytes, true);
    return printout;
}

}  // namespace pcl5e::test
