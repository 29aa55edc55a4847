// One PCL raster graphic, from its start to its end, with the choice of compression for each of its rows.
#pragma once

#include <span>
#include <vector>

#include "drawing/area.h"
#include "host/device.h"
#include "host/engine.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {

// What the count of one transfer can say. No sheet is nearly that wide, so a longer row loses nothing by being cut.
constexpr size_t kLongestRasterRow = 65535;

class RasterGraphic {
public:
    // Takes every buffer that the rows will need, and writes nothing yet.
    // `stride`, at least `rowBytes`, is the room that an adaptive block must have left to take another row.
    RasterGraphic(CPcl5ePrinter& printer, CApiHostEngine& engine, CApiHostDevice& device, const Area& area,
                  size_t rowBytes, size_t stride);

    // `prepareRow(y, row)` fills `row` with the y-th row from the top, a set bit for ink.
    template <class PrepareRow>
    void Send(PrepareRow prepareRow) {
        Start(m_printer, m_area);
        for (i64 y = 0; y < m_area.Height(); ++y) {
            prepareRow(y, std::span(m_row.data(), m_rowBytes));
            if (m_adaptive) {
                SendRasterRowAdaptive(y == 0, y + 1 == m_area.Height());
            } else {
                SendRasterRowDelta();
            }
            m_row.swap(m_seed);
        }
        m_printer.EndRaster();
    }

    static void Start(CPcl5ePrinter& printer, const Area& area);

private:
    // The commands of an adaptive block. Those with data are numbered as the compression methods are.
    enum class RowCommand : u8 { Unencoded = 0, PackBits = 2, DeltaRow = 3, DuplicateRows = 5 };
    struct RowEncoding {
        RowCommand command;
        std::span<const u8> bytes;
    };

    void SendRasterRowDelta();
    void SendRasterRowAdaptive(bool isFirst, bool isLast);
    RowEncoding ChooseRowCompression();
    void PutAdaptiveRowHeader(RowCommand command, size_t count);

    CPcl5ePrinter& m_printer;
    CApiHostEngine& m_engine;
    const Area m_area;
    const u32 m_rowBytes;
    const size_t m_stride;
    const bool m_adaptive;

    std::vector<u8> m_row;
    std::vector<u8> m_seed;
    std::vector<u8> m_deltaRow;
    std::vector<u8> m_packedRow;
    std::vector<u8> m_block;
    size_t m_duplicates = 0;  // rows that repeat the seed row and are not yet in the block
};

}  // namespace pcl5e
