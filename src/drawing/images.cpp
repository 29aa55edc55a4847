// Sends a 1-bit image as raster graphics, in whichever of four ways its clip region needs.
#include <vector>

#include "drawing/bit_rows.h"
#include "drawing/bitmaps.h"
#include "drawing/raster_graphic.h"
#include "host/records.h"
#include "module/pdl_pcl5e.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

// Leaves the part that lies on the page. Rows lie bottom-up, so those above the page just drop off.
void CropImageRows(Image& image) {
    image.firstColumn = std::max<i64>(-image.area.left, 0);
    image.area = image.area.CutTo({0, 0, INT64_MAX, INT64_MAX});
}

bool NeedsCrop(const JobSettings* job, Point dest) {
    return job && job->CropsImagesToPage() && (dest.x < 0) != (dest.y < 0);
}

// The image's rows from the top of the highest rectangle to the bottom of the lowest.
Area MaskBand(const Area& image, ClipRectList rects) {
    Area band{image.left, INT64_MAX, image.right, INT64_MIN};
    for (const Rect& rect : rects) {
        band.top = std::min<i64>(band.top, rect.top);
        band.bottom = std::max<i64>(band.bottom, rect.bottom);
    }
    return band.CutTo(image);
}

}  // namespace

void CPdlPcl5e::SendImage(CApiHostSurface& source, Point from, Point dest, Size size, CApiHostClip* clip, u32 rop4) {
    const CFuncTrace trace("CPdlPcl5e::SendImage()");
    if (size.cx < 1 || size.cy < 1) return;
    const std::optional<ClipRectList> rects = m_pEngine->GetClipRects(clip);
    const std::optional<BlitGeometry> blit = CutToBitmap({from, size, dest, size}, ReadableSize(source));
    if (!rects || !blit) return;

    Image image = ImageOf(source, blit->source.y, Area::Of(blit->dest, blit->destSize));
    image.firstColumn = blit->source.x;
    if (image.firstColumn == 0 && NeedsCrop(CurrentJobOf(*m_pHost), blit->dest)) CropImageRows(image);
    if (image.area.IsEmpty()) return;
    std::vector<u8> shiftedRow(image.firstColumn == 0 ? 0 : BytesForDots(image.area.Width()));
    image.shiftedRow = shiftedRow;

    if (rects->size() > 1 && image.area.left >= 0) return SendImageMaskClip(image, *rects, rop4);
    SetRop3(rop4);
    if (rects->empty()) {
        SendImageNoClip(image);
    } else if (rects->size() == 1) {
        SendImageRectClip(image, rects->front());
    } else {
        SendImageScanClip(image, *rects);
    }
}

void CPdlPcl5e::SendImageRows(const Image& image) {
    RasterGraphic raster(*m_pPrinter, *m_pEngine, *m_pHost, image.area, BytesForDots(image.area.Width()), image.stride);
    raster.Send([&](i64 y, std::span<u8> row) { InvertRow(image.Row(y), row); });
}

void CPdlPcl5e::SendImageNoClip(const Image& image) {
    const CFuncTrace trace("CPdlPcl5e::SendImageNoClip()");
    SendImageRows(image);
}

void CPdlPcl5e::SendImageRectClip(const Image& image, const Rect& rect) {
    const CFuncTrace trace("CPdlPcl5e::SendImageRectClip()");
    const Area& area = image.area;
    if (area.bottom <= rect.top || area.top >= rect.bottom || area.right <= rect.left || area.left >= rect.right)
        return;
    // A rectangle of no dots that lies across the image still starts a raster there, of no width or no rows. One whose
    // edges are out of order would give a raster a negative width or height, and from 15 dots on rows of a negative
    // length.
    const Area part = area.CutTo(Area::Of(rect));
    if (part.Width() < 0 || part.Height() < 0) return;
    const i64 column = part.left - image.area.left;
    const i64 firstRow = part.top - image.area.top;

    std::vector<u8> inverted(BytesForDots(column % 8 + part.Width()));
    RasterGraphic raster(*m_pPrinter, *m_pEngine, *m_pHost, part, BytesForDots(part.Width()), image.stride);
    raster.Send([&](i64 y, std::span<u8> row) {
        if (column == 0) return InvertRow(image.Row(firstRow + y), row);
        InvertRow(image.Row(firstRow + y) + column / 8, inverted);
        ShiftRowBits(inverted.data(), column % 8, part.Width(), row);
    });
}

// PCL cannot clip a raster to several rectangles. So one raster applies the operation to the white dots inside them and
// a second to the black ones, each with a logical operation that leaves the page alone under all its other dots.
void CPdlPcl5e::SendImageMaskClip(const Image& image, ClipRectList rects, u32 rop4) {
    const CFuncTrace trace("CPdlPcl5e::SendImageMaskClip()");
    const Area band = MaskBand(image.area, rects);
    if (band.IsEmpty()) return;

    const size_t rowBytes = BytesForDots(band.Width()) + 1;
    std::vector<u8> orMask(rowBytes * static_cast<size_t>(band.Height()), 0x00);
    std::vector<u8> andMask(orMask.size(), 0xFF);
    for (const Rect& rect : rects) {
        const Area part = band.CutTo(Area::Of(rect));
        if (part.IsEmpty()) continue;
        for (i64 y = part.top; y < part.bottom; ++y) {
            const size_t at = static_cast<size_t>(y - band.top) * rowBytes;
            MergeClipMaskRow(part.left - band.left, part.right - band.left, image.Row(y - image.area.top), &orMask[at],
                             &andMask[at]);
        }
    }

    SetMaskRopPass1(rop4);
    SendImageBlock(band, rowBytes, orMask);
    SetMaskRopPass2(rop4);
    SendImageBlock(band, rowBytes, andMask);
}

void CPdlPcl5e::SendImageBlock(const Area& band, size_t rowBytes, std::span<const u8> mask) {
    const CFuncTrace trace("CPdlPcl5e::SendImageBlock()");
    RasterGraphic raster(*m_pPrinter, *m_pEngine, *m_pHost, band, rowBytes, rowBytes);
    raster.Send([&](i64 y, std::span<u8> row) { InvertRow(&mask[static_cast<size_t>(y) * rowBytes], row); });
}

// For an image that starts left of the page, where the masks' rasters could not begin.
void CPdlPcl5e::SendImageScanClip(const Image& image, ClipRectList rects) {
    const CFuncTrace trace("CPdlPcl5e::SendImageScanClip()");
    std::vector<u8> buffer(BytesForDots(image.area.Width()));
    for (const Rect& rect : rects) {
        const Area part = image.area.CutTo(Area::Of(rect));
        if (part.IsEmpty()) continue;
        const std::span row(buffer.data(), BytesForDots(part.Width()));
        for (i64 y = part.top; y < part.bottom; ++y) {
            ShiftRowBits(image.Row(y - image.area.top), part.left - image.area.left, part.Width(), row);
            InvertRow(row.data(), row);
            SendRasterLine({part.left, y, part.right, y + 1}, row);
        }
    }
}

}  // namespace pcl5e
