// Reading the bits and bit fields of the host's flag words. Feature code uses the names that the records give them.
#pragma once

#include "platform/types.h"

namespace pcl5e {

constexpr bool Bit(u32 word, int index) {
    return ((word >> index) & 1) != 0;
}

// Bits `low` to `high`, both included.
constexpr u32 Bits(u32 word, int low, int high) {
    return (word >> low) & (~u32{0} >> (31 - (high - low)));
}

template <class Word>
constexpr void SetBit(Word& word, int index, bool on = true) {
    const u32 mask = u32{1} << index;
    word = static_cast<Word>(on ? word | mask : word & ~mask);
}

constexpr u8 LowByte(u32 word) {
    return static_cast<u8>(word);
}

constexpr u8 HighByte(u32 word) {
    return static_cast<u8>(word >> 8);
}

}  // namespace pcl5e
