// Work on rows of one bit per dot, the high bit leftmost.
#pragma once

#include <span>

#include "platform/types.h"

namespace pcl5e {

// Which value of a bit stands for ink.
enum class InkBit : u8 { Clear, Set };

constexpr size_t BytesForDots(i64 dots) {
    return static_cast<size_t>((dots + 7) / 8);
}

// Between the host's rows, where a set bit is white, and the printer's, where it is ink. May work in place.
void InvertRow(const u8* source, std::span<u8> target);

// Brings the dots from column `first` on to the front of `target`, as far as it has room. Only the bytes that hold the
// `dots` dots are read; zeros follow them into the last byte.
void ShiftRowBits(const u8* source, i64 first, i64 dots, std::span<u8> target);

// ORs the source's columns from `first` up to `end` into one mask and ANDs them into the other.
void MergeClipMaskRow(i64 first, i64 end, const u8* source, u8* orMask, u8* andMask);

// The first column from `first` on whose bit is `set`, or `end` when there is none before it.
i64 FindDot(const u8* row, i64 first, i64 end, bool set);

}  // namespace pcl5e
