// A picture of black and white dots: a printed page, a glyph or a pattern.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace pcl5e::test {

// Without its right and bottom edges.
struct DotBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const DotBox&) const = default;
};

class Dots {
public:
    Dots() = default;
    Dots(int width, int height) : m_width(width), m_height(height), m_bits(RowSize() * height) {}
    // Rows of whole bytes from the top, the leftmost dot in the highest bit, a set bit for ink.
    Dots(int width, int height, std::span<const u8> rows);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    size_t RowSize() const { return (static_cast<size_t>(m_width) + 7) / 8; }
    u8* Row(int y) { return m_bits.data() + RowSize() * y; }
    const u8* Row(int y) const { return m_bits.data() + RowSize() * y; }

    // There is no ink beyond the edges.
    bool Ink(int x, int y) const { return Holds(x, y) && (Row(y)[x / 8] & (0x80 >> x % 8)) != 0; }
    void Set(int x, int y, bool ink = true);

    size_t CountInk() const;
    // All zero without ink.
    DotBox InkBounds() const;
    Dots Cut(const DotBox& box) const;
    // A text for each row, "#" for ink and "." for none.
    std::vector<std::string> Picture(const DotBox& box) const;
    std::vector<std::string> Picture() const { return Picture({0, 0, m_width, m_height}); }

    bool operator==(const Dots&) const = default;

private:
    bool Holds(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<u8> m_bits;
};

// Empty for equal pictures, else where they first differ.
std::string Difference(const Dots& actual, const Dots& expected);

// For failure messages.
std::ostream& operator<<(std::ostream& out, const DotBox& box);
std::ostream& operator<<(std::ostream& out, const Dots& dots);

}  // namespace pcl5e::test
