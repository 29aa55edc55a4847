// The row encoders. The host's engine compresses; which of its results goes to the printer is decided here.
#include "drawing/raster_graphic.h"

#include <algorithm>

#include "host/records.h"
#include "module/pdl_pcl5e.h"

namespace pcl5e {
namespace {

constexpr size_t kAdaptiveBlockSize = 32767;
// A row brings its own header, and may bring that of the duplicates before it.
constexpr size_t kRowHeadersSize = 2 * size_t{3};
constexpr size_t kMostDuplicates = 65535;

// The room that the host's compressors count on.
constexpr size_t OutputAreaSize(size_t rowBytes) {
    return (rowBytes + 1) / 2 * 4;
}

// A delta row this short is taken without trying PackBits.
constexpr bool IsShortDelta(u32 length, u32 rowBytes) {
    return length <= rowBytes / 4;
}

// The model list's first entry decides the encoder, whatever the current model data say.
bool UsesAdaptiveBlocks(CApiHostDevice& device, size_t rowBytes) {
    const MdBase* model = ModelRecordOf(device);
    return model && model->TakesAdaptiveCompression() && rowBytes + kRowHeadersSize <= kAdaptiveBlockSize;
}

// Never empty, so that the host gets an address even for a row without dots.
std::vector<u8> Buffer(size_t size) {
    return std::vector<u8>(std::max<size_t>(size, 1));
}

std::span<const u8> CutToOneTransfer(std::span<const u8> row) {
    return row.first(std::min(row.size(), kLongestRasterRow));
}

void TransferRow(CPcl5ePrinter& printer, Compression mode, std::span<const u8> bytes) {
    printer.SetCompressionMode(mode);
    printer.TransferRasterRow(bytes);
}

// As PackBits when that takes fewer than `limit` bytes, else as it is.
void TransferPacked(CPcl5ePrinter& printer, CApiHostEngine& engine, std::span<const u8> row, size_t limit,
                    std::vector<u8>& outputArea) {
    if (outputArea.size() < OutputAreaSize(row.size())) outputArea = Buffer(OutputAreaSize(row.size()));
    const size_t length = engine.CompressPackBits(row.data(), static_cast<u32>(row.size()), outputArea.data());
    if (length < limit) {
        TransferRow(printer, Compression::PackBits, {outputArea.data(), length});
    } else {
        TransferRow(printer, Compression::Unencoded, row);
    }
}

}  // namespace

RasterGraphic::RasterGraphic(CPcl5ePrinter& printer, CApiHostEngine& engine, CApiHostDevice& device, const Area& area,
                             size_t rowBytes, size_t stride)
    : m_printer(printer),
      m_engine(engine),
      m_area(area),
      m_rowBytes(static_cast<u32>(std::min(rowBytes, kLongestRasterRow))),
      m_stride(stride),
      m_adaptive(UsesAdaptiveBlocks(device, rowBytes)),
      m_row(Buffer(m_rowBytes)),
      m_seed(Buffer(m_rowBytes)),
      m_deltaRow(Buffer(OutputAreaSize(m_rowBytes))),
      m_packedRow(Buffer(OutputAreaSize(m_rowBytes))) {
    if (m_adaptive) m_block.reserve(kAdaptiveBlockSize);
}

void RasterGraphic::Start(CPcl5ePrinter& printer, const Area& area) {
    printer.MoveCursor(area.Corner().x, area.Corner().y);
    printer.SetRasterWidth(std::min(area.Extent().cx, i32{kLongestRasterRow * 8}));
    printer.SetRasterHeight(area.Extent().cy);
    printer.StartRaster(RasterStart::AtCursor);
}

void RasterGraphic::SendRasterRowDelta() {
    const u32 length = m_engine.CompressDeltaRow(m_row.data(), m_seed.data(), m_rowBytes, m_deltaRow.data());
    if (IsShortDelta(length, m_rowBytes)) {
        TransferRow(m_printer, Compression::DeltaRow, {m_deltaRow.data(), length});
    } else {
        // PackBits even where it makes the row longer, as long as one transfer can carry it.
        TransferPacked(m_printer, m_engine, m_row, kLongestRasterRow + 1, m_packedRow);
    }
}

RasterGraphic::RowEncoding RasterGraphic::ChooseRowCompression() {
    const u32 delta = m_engine.CompressDeltaRow(m_row.data(), m_seed.data(), m_rowBytes, m_deltaRow.data());
    if (delta == 0) return {RowCommand::DuplicateRows, {}};
    if (!IsShortDelta(delta, m_rowBytes)) {
        const u32 packed = m_engine.CompressPackBits(m_row.data(), m_rowBytes, m_packedRow.data());
        if (std::min(packed, delta) >= m_rowBytes) return {RowCommand::Unencoded, {m_row.data(), m_rowBytes}};
        if (packed < delta) return {RowCommand::PackBits, {m_packedRow.data(), packed}};
    }
    return {RowCommand::DeltaRow, {m_deltaRow.data(), delta}};
}

void RasterGraphic::PutAdaptiveRowHeader(RowCommand command, size_t count) {
    const auto word = static_cast<u16>(count);
    m_block.insert(m_block.end(), {static_cast<u8>(command), HighByte(word), LowByte(word)});
}

void RasterGraphic::SendRasterRowAdaptive(bool isFirst, bool isLast) {
    if (isFirst) m_printer.SetCompressionMode(Compression::Adaptive);
    if (!m_block.empty() && m_block.size() + m_stride + kRowHeadersSize > kAdaptiveBlockSize) {
        // The printer starts each block from a blank seed row. No duplicates are pending: the block has just grown.
        m_printer.TransferRasterRow(m_block);
        m_block.clear();
        std::fill(m_seed.begin(), m_seed.end(), u8{0});
    }

    const RowEncoding row = ChooseRowCompression();
    const bool isDuplicate = row.command == RowCommand::DuplicateRows;
    if (isDuplicate) ++m_duplicates;
    if (m_duplicates > 0 && (!isDuplicate || m_duplicates == kMostDuplicates || isLast)) {
        PutAdaptiveRowHeader(RowCommand::DuplicateRows, m_duplicates);
        m_duplicates = 0;
    }
    if (!isDuplicate) {
        PutAdaptiveRowHeader(row.command, row.bytes.size());
        m_block.insert(m_block.end(), row.bytes.begin(), row.bytes.end());
    }
    if (isLast) m_printer.TransferRasterRow(m_block);
}

void CPdlPcl5e::SendRasterLine(const Area& line, std::span<const u8> row) {
    row = CutToOneTransfer(row);
    RasterGraphic::Start(*m_pPrinter, line);
    TransferPacked(*m_pPrinter, *m_pEngine, row, row.size() + 1, m_PackedRow);
    m_pPrinter->EndRaster();
}

void CPdlPcl5e::SendRasterRowPackBits(std::span<const u8> row) {
    row = CutToOneTransfer(row);
    if (m_pEngine) {
        TransferPacked(*m_pPrinter, *m_pEngine, row, row.size(), m_PackedRow);
    } else {
        TransferRow(*m_pPrinter, Compression::Unencoded, row);
    }
}

}  // namespace pcl5e
