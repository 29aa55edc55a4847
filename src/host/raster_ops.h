// Raster operations: how source, pattern and page are combined. In their truth tables a set bit is white.
#pragma once

#include <iterator>

#include "platform/types.h"
#include "support/bits.h"

namespace pcl5e {

// A function of pattern (0xF0), source (0xCC) and destination (0xAA). Every byte is one; these have a meaning here.
enum class Rop3 : u8 {
    Destination = 0xAA,
    PatternWhereSourceIsBlack = 0xB8,
    SourceCopy = 0xCC,
    PatternWhereSourceIsWhite = 0xE2,
    PatternCopy = 0xF0,
    SourceOrPattern = 0xFC,  // the printer's own default
};

// The host's full operation word carries the ROP3 in its third byte.
constexpr u32 kRop4SourceCopy = 0x00CC0020;

constexpr Rop3 Rop3Of(u32 rop4) {
    return static_cast<Rop3>(Bits(rop4, 16, 23));
}

constexpr u32 Rop4Of(Rop3 rop) {
    return u32{static_cast<u8>(rop)} << 16;
}

// The halves of the truth table are those for a white and for a black pattern.
constexpr bool UsesPattern(Rop3 rop) {
    return Bits(static_cast<u8>(rop), 0, 3) != Bits(static_cast<u8>(rop), 4, 7);
}

// Its even rows are those for a black page, each followed by the same case on a white one.
constexpr bool UsesDestination(Rop3 rop) {
    return (static_cast<u8>(rop) & 0x55) != (static_cast<u8>(rop) >> 1 & 0x55);
}

// Under some source and pattern it turns the page's dot over, so that doing it twice undoes it.
constexpr bool InvertsDestination(Rop3 rop) {
    return (static_cast<u8>(rop) & ~(static_cast<u8>(rop) >> 1) & 0x55) != 0;
}

// A mix: a function of pen and destination, numbered 1 to 16.
enum class Rop2 : u8 { Invert = 6, MaskPen = 9, Destination = 11, CopyPen = 13 };

// The host's mix word carries the ROP2 in its low byte.
constexpr Rop2 Rop2Of(u32 mix) {
    return static_cast<Rop2>(LowByte(mix));
}

constexpr u32 MixOf(Rop2 rop) {
    return static_cast<u8>(rop);
}

// The operation that does with the pattern what the mix does with the pen. An unknown mix copies, so that it shows.
constexpr Rop3 Rop3OfMix(u32 mix) {
    constexpr u8 kByMix[] = {0, 0, 5, 10, 15, 80, 85, 90, 95, 160, 165, 170, 175, 240, 245, 250, 255};
    const auto index = static_cast<size_t>(Rop2Of(mix));
    return index < std::size(kByMix) ? static_cast<Rop3>(kByMix[index]) : Rop3::PatternCopy;
}

// The engine reads a mix's low four bits; the others stay the host's.
constexpr u32 WithCopyPen(u32 mix) {
    return (mix & ~0xFu) | MixOf(Rop2::CopyPen);
}

}  // namespace pcl5e
