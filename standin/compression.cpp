// The stand-in host's row compressors.
#include "standin/compression.h"

#include <algorithm>
#include <cstring>

namespace pcl5e::standin {
namespace {

// Packs one row at a time into a buffer that the caller has made large enough, as neither function
// checks its room. PackBits looks only within the row, for repeated bytes; DeltaRow writes just
// the stretches that differ from a seed row of the same length.
constexpr u32 kLongestPacket = 128;
constexpr u32 kLongestReplacement = 8;
constexpr u32 kOffsetGoesOn = 31;

// Inside a literal a pair costs as much as a packet of its own would, and ending the literal costs a byte.
bool StartsRun(const u8* row, u32 at, u32 length) {
    // The length test comes first, so that the last two bytes of a row are never compared with
    // bytes beyond it.
    return at + 2 < length && row[at] == row[at + 1] && row[at] == row[at + 2];
}

// Compares eight bytes at a time while that many remain, then single ones. Gives `length` when
// nothing differs any more.
u32 NextDifference(const u8* row, const u8* seed, u32 at, u32 length) {
    while (at + sizeof(u64) <= length && std::memcmp(row + at, seed + at, sizeof(u64)) == 0) at += sizeof(u64);
    while (at < length && row[at] == seed[at]) ++at;
    return at;
}

}  // namespace

u32 PackBits(const u8* row, u32 length, u8* out) {
    u8* next = out;
    for (u32 start = 0, end = 0; start < length; start = end) {
        // The count has to fit the packet's first byte: a run of n is written as 257 - n, a
        // literal as n - 1. A row of 200 equal bytes becomes runs of 128 and 72.
        const u32 limit = std::min(length, start + kLongestPacket);
        if (StartsRun(row, start, length)) {
            while (end < limit && row[end] == row[start]) ++end;
            *next++ = static_cast<u8>(257 - (end - start));
            *next++ = row[start];
        } else {
            while (end < limit && !StartsRun(row, end, length)) ++end;
            *next++ = static_cast<u8>(end - start - 1);
            next = std::copy(row + start, row + end, next);
        }
    }
    return static_cast<u32>(next - out);
}

u32 DeltaRow(const u8* row, const u8* seed, u32 length, u8* out) {
    u8* next = out;
    u32 end = 0;
    for (u32 start; (start = NextDifference(row, seed, end, length)) < length;) {
        // Counted from the end of the previous replacement, not from the start of the row.
        const u32 offset = start - end;
        const u32 limit = std::min(length, start + kLongestReplacement);
        for (end = start; end < limit && row[end] != seed[end];) ++end;
        *next++ = static_cast<u8>((end - start - 1) << 5 | std::min(offset, kOffsetGoesOn));
        // An offset of exactly 31 still needs a following byte, of 0. An offset of 300 is written
        // as 31 in the command, then 255, then 14.
        if (offset >= kOffsetGoesOn) {
            next = std::fill_n(next, (offset - kOffsetGoesOn) / 255, u8{255});
            *next++ = static_cast<u8>((offset - kOffsetGoesOn) % 255);
        }
        for (u32 at = start; at < end; ++at) *next++ = row[at];
    }
    return static_cast<u32>(next - out);
}

}  // namespace pcl5e::standin
