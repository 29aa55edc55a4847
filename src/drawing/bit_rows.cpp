// Work on rows of one bit per dot. Every dot of a page passes through here, so nothing goes bit by bit.
#include "drawing/bit_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pcl5e {
namespace {

// Two words that the processor works on as one.
using WordPair [[gnu::vector_size(2 * sizeof(u64))]] = u64;

constexpr u64 kEveryByte = 0x0101010101010101;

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
    for (WordPair words; at + sizeof words <= target.size(); at += sizeof words) {
        std::memcpy(&words, source + at, sizeof words);
        words = ~words;
        std::memcpy(&target[at], &words, sizeof words);
    }
    for (; at < target.size(); ++at) target[at] = static_cast<u8>(~source[at]);
}

void ShiftRowBits(const u8* source, i64 first, i64 dots, std::span<u8> target) {
    const std::span<const u8> bytes(source + first / 8, source + BytesForDots(first + dots));
    const auto shift = static_cast<int>(first % 8);
    const size_t count = std::min(bytes.size(), target.size());

    // Each byte of a word keeps its own bits and takes the rest from the word that starts one byte later.
    const u64 own = kEveryByte * static_cast<u8>(0xFF << shift);
    size_t at = 0;
    for (WordPair words, later; at + sizeof words < count; at += sizeof words) {
        std::memcpy(&words, &bytes[at], sizeof words);
        std::memcpy(&later, &bytes[at + 1], sizeof later);
        words = (words << shift & own) | (later >> (8 - shift) & ~own);
        std::memcpy(&target[at], &words, sizeof words);
    }
    for (; at < count; ++at) {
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
