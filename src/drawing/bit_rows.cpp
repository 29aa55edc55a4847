// Work on rows of one bit per dot. Every dot of a page passes through here, so nothing goes bit by bit.
#include "drawing/bit_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pcl5e {
namespace {

u64 WordAt(const u8* bytes) {
    u64 word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The bits of a column's byte from that column on.
constexpr u8 MaskFrom(i64 column) {
    return static_cast<u8>(0xFF >> column % 8);
}

}  // namespace

void InvertRow(const u8* source, std::span<u8> target) {
    size_t at = 0;
    // Two words at a time, which the compiler makes one vector operation.
    for (u64 words[2]; at + sizeof words <= target.size(); at += sizeof words) {
        words[0] = ~WordAt(source + at);
        words[1] = ~WordAt(source + at + sizeof(u64));
        std::memcpy(&target[at], words, sizeof words);
    }
    for (; at < target.size(); ++at) target[at] = static_cast<u8>(~source[at]);
}

void ShiftRowBits(const u8* source, i64 first, i64 dots, std::span<u8> target) {
    const std::span<const u8> bytes(source + first / 8, source + BytesForDots(first + dots));
    const i64 shift = first % 8;
    const size_t count = std::min(bytes.size(), target.size());
    for (size_t at = 0; at < count; ++at) {
        const u8 next = at + 1 < bytes.size() ? bytes[at + 1] : 0;
        target[at] = static_cast<u8>(bytes[at] << shift | next >> (8 - shift));
    }
}

void MergeClipMaskRow(i64 first, i64 end, const u8* source, u8* orMask, u8* andMask) {
    for (i64 column = first; column < end; column += 8 - column % 8) {
        const i64 at = column / 8;
        const u8 columns = at == end / 8 ? MaskFrom(column) ^ MaskFrom(end) : MaskFrom(column);
        orMask[at] |= source[at] & columns;
        andMask[at] &= static_cast<u8>(source[at] | ~columns);
    }
}

i64 FindDot(const u8* row, i64 first, i64 end, bool set) {
    if (first >= end) return end;
    const u64 others = set ? 0 : ~u64{0};
    const size_t size = BytesForDots(end);
    auto at = static_cast<size_t>(first / 8);
    auto found = static_cast<u8>((row[at] ^ others) & MaskFrom(first));
    if (found == 0) {
        ++at;
        while (at + sizeof(u64) <= size && WordAt(row + at) == others) at += sizeof(u64);
        while (at < size && row[at] == static_cast<u8>(others)) ++at;
        if (at == size) return end;
        found = static_cast<u8>(row[at] ^ others);
    }
    return std::min(end, static_cast<i64>(at * 8) + std::countl_zero(found));
}

}  // namespace pcl5e
