// The sample job's page of images: bitmaps sent as they are, converted, stretched, mirrored and clipped.
#include <cmath>

#include "host/drawing_params.h"
#include "standin/clip.h"
#include "standin/sample/captions.h"
#include "standin/sample/pictures.h"
#include "standin/sample/sample.h"

namespace pcl5e::standin {
namespace {

// Builds one page in four sections, from top to bottom. The constructor paints the two source
// pictures once; Draw then runs the sections in a fixed order, as each starts where StartSection
// last set m_next. Within a section, Cell captions a column and gives its corner, and a picture is
// sent there: PutStar goes dot for dot through EmitBitBlt, Stretch scales to a given size through
// EmitStretchBlt. Positions are in page dots, those of the clips included.
constexpr i32 kGap = 96;
constexpr Size kCell{(kContentWidth - 2 * kGap) / 3, 960};
constexpr Size kStarSize{kCell.cy, kCell.cy};

// A disc is a region of one rectangle for each few rows.
void SetToDisc(Clip& clip, Point centre, i32 radius) {
    constexpr i32 kStep = 2;
    for (i32 y = -radius; y < radius; y += kStep) {
        // The half width is taken at y + 1, the middle of the two-row band. That stays within
        // radius - 1 of the centre, so the root never gets a negative number. With radius 480 the
        // first band, y = -480, gives 480 * 480 - 479 * 479 = 959, whose root is cut to 30: a
        // rectangle 60 dots wide.
        const auto half = static_cast<i32>(std::sqrt(radius * radius - (y + 1) * (y + 1)));
        clip.rects.push_back({centre.x - half, centre.y + y, centre.x + half, centre.y + y + kStep});
    }
}

class ImagesPage {
public:
    explicit ImagesPage(Job& job) : m_job(job) {
        PaintLandscape(m_landscape);
        PaintStar(m_star);
    }

    void Draw() {
        m_captions.Title(u"Images", u"Raster graphics: sent as they are, halftoned, stretched, mirrored and clipped");
        DrawAsTheyAre();
        DrawConverted();
        DrawMirroredAndClipped();
        DrawRamps();
    }

private:
    // Moves down by 960 + 460 = 1420 dots each time, so the cells of the four sections start at
    // 940, 2360, 3780 and 5200. It has to run before Cell, which reads m_top.
    void StartSection(std::u16string_view title) {
        m_top = m_next;
        m_captions.Heading(m_top - 70, title);
        m_next = m_top + kCell.cy + 460;
    }

    // Writes the cell's caption and gives its corner.
    Point Cell(i32 column, std::u16string_view caption) {
        const Point corner{kLeftMargin + column * (kCell.cx + kGap), m_top};
        m_captions.Caption({corner.x + kCell.cx / 2, corner.y + kCell.cy + 110}, caption);
        return corner;
    }

    void PutStar(Point cell, Clip* clip = nullptr, bool transparent = false) {
        BitBltParams block{.pTarget = &m_job.device.pageSurface,
                           .pSource = &m_star,
                           .pBrush = &m_black,
                           .pClip = clip,
                           .nDestX = cell.x + (kCell.cx - kStarSize.cx) / 2,
                           .nDestY = cell.y,
                           .nWidth = kStarSize.cx,
                           .nHeight = kStarSize.cy,
                           .dwRop = kRop4SourceCopy,
                           .dwFlags = transparent};
        m_job.pdl.EmitBitBlt(kHostArg, &block);
    }

    // A negative width or height mirrors the picture, which then runs left or up from the anchor;
    // the caller has to pass the opposite edge as the anchor.
    void Stretch(Surface& source, Point anchor, Size size = kCell, Clip* clip = nullptr) {
        StretchBltParams block{.pSource = &source,
                               .pTarget = &m_job.device.pageSurface,
                               .pBrush = &m_black,
                               .pClip = clip,
                               .nSrcWidth = source.header.biWidth,
                               .nSrcHeight = source.header.biHeight,
                               .nDestX = anchor.x,
                               .nDestY = anchor.y,
                               .nDestWidth = size.cx,
                               .nDestHeight = size.cy,
                               .dwRop = kRop4SourceCopy};
        m_job.pdl.EmitStretchBlt(kHostArg, &block);
    }

    void PutLandscapeWithTone(Point cell, i32 brightness, i32 contrast) {
        m_job.pdl.SetBrightnessContrast(brightness, contrast);
        Stretch(m_landscape, cell);
        // The tone is set on the PDL object and not on one picture, so it goes back to zero before
        // the next one is drawn.
        m_job.pdl.SetBrightnessContrast(0, 0);
    }

    void DrawAsTheyAre() {
        StartSection(u"Black and white, dot for dot");
        PutStar(Cell(0, u"Whole"));

        const Point cell = Cell(1, u"Clipped to four panes");
        Clip panes;
        for (const i32 y : {cell.y + 60, cell.y + 510}) {
            // Panes of 390 dots that start 450 apart leave bars of 60 between them.
            for (const i32 x : {cell.x + 228, cell.x + 678}) panes.rects.push_back({x, y, x + 390, y + 390});
        }
        PutStar(cell, &panes);

        // One pixel stretched over the cell makes a flat gray. It has to be sent before the star
        // that is laid over it.
        Surface gray({1, 1}, 8);
        gray.SetPixel(0, 0, 0xC8C8C8);
        const Point last = Cell(2, u"Transparent, over gray");
        Stretch(gray, last);
        PutStar(last, nullptr, true);
    }

    void DrawConverted() {
        StartSection(u"Colour, enlarged and halftoned");
        Stretch(m_landscape, Cell(0, u"As it is"));
        PutLandscapeWithTone(Cell(1, u"Brighter"), 40, 0);
        PutLandscapeWithTone(Cell(2, u"More contrast"), 0, 100);
    }

    void DrawMirroredAndClipped() {
        StartSection(u"Mirrored and clipped");
        Point cell = Cell(0, u"Left to right");
        Stretch(m_landscape, {cell.x + kCell.cx, cell.y}, {-kCell.cx, kCell.cy});

        cell = Cell(1, u"Upside down, clipped to a strip");
        // The clip stays in page dots and is not mirrored with the picture: it keeps rows 120 to
        // 840 of the cell's 960.
        Clip strip{{cell.x, cell.y + 120, cell.x + kCell.cx, cell.y + kCell.cy - 120}};
        Stretch(m_landscape, {cell.x, cell.y + kCell.cy}, {kCell.cx, -kCell.cy}, &strip);

        cell = Cell(2, u"Clipped to a disc");
        Clip disc;
        SetToDisc(disc, {cell.x + kCell.cx / 2, cell.y + kCell.cy / 2}, kCell.cy / 2);
        Stretch(m_landscape, cell, kCell, &disc);
    }

    void DrawRamps() {
        StartSection(u"Gray scale");
        // Two bands of 432 dots and the gap of 96 fill the 960 of a cell.
        constexpr i32 kHeight = (kCell.cy - kGap) / 2;
        Surface steps({16, 1}, 4), smooth({256, 1}, 8);
        PaintGrayRamp(steps);
        PaintGrayRamp(smooth);
        // Called for the caption alone, which lands under the middle column; the ramps span all
        // three.
        Cell(1, u"From white to black in 16 and in 256 steps");
        Stretch(steps, {kLeftMargin, m_top}, {kContentWidth, kHeight});
        Stretch(smooth, {kLeftMargin, m_top + kHeight + kGap}, {kContentWidth, kHeight});
    }

    Job& m_job;
    // Its initialiser uses m_job, so it has to stay declared after it.
    Captions m_captions{m_job};
    Brush m_black;
    Surface m_landscape{{kCell.cx / 2, kCell.cy / 2}, 24};
    Surface m_star{kStarSize};
    i32 m_top = 0;     // of the present section's cells
    i32 m_next = 940;  // and of the next one's
};

}  // namespace

void DrawImagesPage(Job& job) {
    ImagesPage(job).Draw();
}

}  // namespace pcl5e::standin
