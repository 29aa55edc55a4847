// A picture of black and white dots: a printed page, a glyph or a pattern.
#include "tests/harness/dots.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ostream>

namespace pcl5e::test {

// Keeps a picture as packed rows with one bit for each dot, the leftmost in the highest bit. The
// constructor clears the unused bits at the end of each row, and Set ignores dots outside the
// picture, so those bits stay clear. CountInk and InkBounds rely on this, because they look at
// whole bytes.
Dots::Dots(int width, int height, std::span<const u8> rows) : Dots(width, height) {
    std::copy_n(rows.begin(), std::min(rows.size(), m_bits.size()), m_bits.begin());
    if (width % 8 == 0) return;
    // For a width of 10, 0xFF00 >> 2 ends in 0xC0, which keeps the two dots in the row's second
    // byte.
    for (int y = 0; y < height; ++y) Row(y)[width / 8] &= static_cast<u8>(0xFF00 >> width % 8);
}

void Dots::Set(int x, int y, bool ink) {
    // The XOR flips the bit, so it may run just when the dot differs from what is wanted.
    if (Holds(x, y) && Ink(x, y) != ink) Row(y)[x / 8] ^= static_cast<u8>(0x80 >> x % 8);
}

size_t Dots::CountInk() const {
    const DotBox box = InkBounds();
    size_t count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        // Whole bytes can be counted even where the box starts or ends inside one, since there is
        // no ink outside the box.
        for (int column = box.left / 8; column * 8 < box.right; ++column) count += std::popcount(Row(y)[column]);
    }
    return count;
}

DotBox Dots::InkBounds() const {
    const std::vector<u8> blank(RowSize());
    // Starts inside out, so that the first row with ink sets all four sides; a bottom still at 0
    // means there was none.
    DotBox box{m_width, m_height, 0, 0};
    for (int y = 0; y < m_height && m_width > 0; ++y) {
        const u8* row = Row(y);
        // Skipping blank rows also guarantees that the two searches below meet a byte with ink and
        // stop.
        if (std::memcmp(row, blank.data(), blank.size()) == 0) continue;
        int first = 0;
        int last = static_cast<int>(RowSize()) - 1;
        while (row[first] == 0) ++first;
        while (row[last] == 0) --last;
        // Right and bottom lie one past the ink: a lone byte 0x10 in column 2 gives left 16 + 3 =
        // 19 and right 24 - 4 = 20.
        box = {std::min(box.left, first * 8 + std::countl_zero(row[first])), std::min(box.top, y),
               std::max(box.right, last * 8 + 8 - std::countr_zero(row[last])), y + 1};
    }
    return box.bottom == 0 ? DotBox{} : box;
}

Dots Dots::Cut(const DotBox& box) const {
    Dots part(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < part.m_height; ++y) {
        for (int x = 0; x < part.m_width; ++x) {
            if (Ink(box.left + x, box.top + y)) part.Set(x, y);
        }
    }
    return part;
}

std::vector<std::string> Dots::Picture(const DotBox& box) const {
    std::vector<std::string> rows;
    for (int y = box.top; y < box.bottom; ++y) {
        rows.emplace_back();
        for (int x = box.left; x < box.right; ++x) rows.back() += Ink(x, y) ? '#' : '.';
    }
    return rows;
}

std::string Difference(const Dots& actual, const Dots& expected) {
    if (actual == expected) return "";
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) return "the sizes differ";
    // Needs no end condition: the pictures have the same size and are not equal, so some dot must
    // differ.
    for (int y = 0;; ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Ink(x, y) == expected.Ink(x, y)) continue;
            return (actual.Ink(x, y) ? "stray ink at " : "no ink at ") + std::to_string(x) + "," + std::to_string(y);
        }
    }
}

std::ostream& operator<<(std::ostream& out, const DotBox& box) {
    return out << '{' << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << '}';
}

std::ostream& operator<<(std::ostream& out, const Dots& dots) {
    constexpr int kColumnsShown = 100;
    constexpr int kRowsShown = 40;
    DotBox box = dots.InkBounds();
    out << dots.Width() << " by " << dots.Height() << " dots with ink in " << box;
    // Cut down after the box is printed, so the heading gives the full bounds even when the
    // picture shows part of them.
    box.right = std::min(box.right, box.left + kColumnsShown);
    box.bottom = std::min(box.bottom, box.top + kRowsShown);
    for (const std::string& row : dots.Picture(box)) out << '\n' << row;
    return out;
}

}  // namespace pcl5e::test
