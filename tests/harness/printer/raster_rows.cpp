// Decodes the rows of a raster graphic: unencoded, PackBits, delta rows and adaptive blocks.
#include "tests/harness/printer/raster_rows.h"

#include <algorithm>

#include "tests/harness/printer/bytes.h"

namespace pcl5e::test::printer {
namespace {

// Rebuilds raster rows in a caller's buffer, which doubles as the seed for delta rows.
// DecodeRasterData decodes a single row through DecodeRow, or walks adaptive blocks and emits
// after each. The value 5 serves twice: as a mode it means adaptive, as a block's method it
// repeats the row.
enum Method { kUnencoded = 0, kPackBits = 2, kDeltaRow = 3, kEmptyRows = 4, kDuplicateRows = 5, kAdaptive = 5 };

void Put(std::vector<u8>& row, size_t& at, std::span<const u8> bytes) {
    // Excess bytes are dropped, but `at` still advances.
    if (at < row.size()) std::copy_n(bytes.begin(), std::min(bytes.size(), row.size() - at), &row[at]);
    at += bytes.size();
}

void Clear(std::vector<u8>& row) {
    std::fill(row.begin(), row.end(), 0);
}

void DecodeRow(int method, Bytes data, std::vector<u8>& row) {
    Require(method == kUnencoded || method == kPackBits || method == kDeltaRow, "an unknown compression method");
    if (method != kDeltaRow) Clear(row);
    for (size_t at = 0; data.Left() > 0;) {
        if (method == kUnencoded) {
            Put(row, at, data.TakeSpan(data.Left()));
        } else if (method == kDeltaRow) {
            // The low five bits skip, the high three give the count less one: 67 skips 3 and
            // replaces 3.
            const int command = data.U8();
            at += command % 32;
            // A skip of 31 continues until a byte below 255: 31, 255, 10 skips 296.
            for (int more = command % 32 == 31 ? 255 : 0; more == 255; at += more) more = data.U8();
            Put(row, at, data.TakeSpan(command / 32 + 1));
        } else if (const int control = data.I8(); control >= 0) {
            Put(row, at, data.TakeSpan(control + 1));
        } else if (control != -128) {
            Put(row, at, std::vector<u8>(1 - control, static_cast<u8>(data.U8())));
        }
    }
}

}  // namespace

void DecodeRasterData(int mode, std::string_view data, std::vector<u8>& row, const std::function<void(int)>& emit) {
    if (mode != kAdaptive) {
        DecodeRow(mode, Bytes(data), row);
        return emit(1);
    }
    // Each block starts from an empty seed row.
    Clear(row);
    for (Bytes block(data); block.Left() > 0;) {
        const int method = block.U8();
        // Counts rows for methods 4 and 5, otherwise data bytes.
        const int count = block.U16();
        const bool repeats = method == kEmptyRows || method == kDuplicateRows;
        if (method == kEmptyRows) Clear(row);
        if (!repeats) DecodeRow(method, Bytes(block.Take(count)), row);
        emit(repeats ? count : 1);
    }
}

}  // namespace pcl5e::test::printer
