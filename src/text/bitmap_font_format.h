// The header and the characters of a bitmap soft font, as the printer takes them.
#pragma once

#include <span>
#include <vector>

#include "host/font.h"
#include "host/geometry.h"

namespace pcl5e {

constexpr u32 kBitmapFontHeaderSize = 90;
constexpr size_t kBitmapDescriptorSize = 16;

// The descriptor, the resolution segment and the null segment with the checksum.
std::vector<std::vector<u8>> BuildBitmapFontHeader(const FontInfo& font, u16 resolution);

bool FitsBitmapCharacter(Point offset, Size size);

// The descriptor and the rows, compressed when that makes them shorter. The glyph fits.
void BuildBitmapCharacter(Point offset, Size size, std::span<const u8> bits, std::vector<u8>& character);

// Hands a character to `send(block, continuation)` in blocks that one command can carry. Each further block's own
// header takes the place of two bytes that have been sent, so the character is spoilt afterwards.
constexpr u8 kBitmapCharacterFormat = 4;
template <class Send>
void SendInBlocks(std::span<u8> character, Send send) {
    constexpr size_t kMaxBlockSize = 32767;
    constexpr size_t kContinuationHeaderSize = 2;
    u8 continuations = 0;
    while (character.size() > kMaxBlockSize) {
        send(character.first(kMaxBlockSize), continuations != 0);
        character = character.subspan(kMaxBlockSize - kContinuationHeaderSize);
        character[0] = kBitmapCharacterFormat;
        character[1] = ++continuations;
    }
    send(character, continuations != 0);
}

}  // namespace pcl5e
