// The page being printed and the print model: how source, pattern, transparency and logical operation make a dot.
#include "tests/harness/printer/sheet.h"

#include <algorithm>
#include <utility>

#include "tests/harness/printer/bytes.h"

namespace pcl5e::test::printer {
namespace {

constexpr Spot kA4InDecipoints{5953, 8419};
constexpr int kLongestSide = 24000;

i64 Wrapped(i64 value, i64 period) {
    return (value % period + period) % period;
}

bool ShadeInk(int percent, int x, int y) {
    int threshold = 0;
    for (int bit = 0; bit < 3; ++bit) threshold = threshold * 4 + ((x ^ y) >> bit & 1) * 2 + (y >> bit & 1);
    return threshold * 100 < percent * 64;
}

// In dots of 300 to the inch.
bool HatchInk(int id, i64 x, i64 y) {
    const auto onLine = [](i64 position) { return Wrapped(position, 16) < 2; };
    return ((id == 1 || id == 5) && onLine(y)) || ((id == 2 || id == 5) && onLine(x)) ||
           ((id == 3 || id == 6) && onLine(x + y)) || ((id == 4 || id == 6) && onLine(x - y));
}

// Takes and gives ink, while a logical operation is defined on light.
int Combine(int rop, int pattern, int source, int page) {
    int light = 0;
    for (int term = 0; term < 8; ++term) {
        if ((rop >> term & 1) == 0) continue;
        light |= (term & 4 ? ~pattern : pattern) & (term & 2 ? ~source : source) & (term & 1 ? ~page : page);
    }
    return ~light;
}

}  // namespace

Spot Sheet::FrameInDots() const {
    return (frame.x > 0 && frame.y > 0 ? frame : kA4InDecipoints) * (resolution / 720.0);
}

DotBox Sheet::Box() {
    if (!m_dots) {
        const auto side = [](int wanted, f64 framed) {
            return wanted ? wanted : std::min(ToDot(framed), kLongestSide);
        };
        m_dots.emplace(side(m_options.width, FrameInDots().x), side(m_options.height, FrameInDots().y));
    }
    return {0, 0, m_dots->Width(), m_dots->Height()};
}

Dots Sheet::Eject() {
    Box();
    return *std::exchange(m_dots, std::nullopt);
}

void Sheet::DefinePattern(int id, std::string_view data) {
    Bytes bytes(data);
    Require(bytes.Take(4) == std::string_view("\x14\0\1\0", 4), "a pattern of an unknown format");
    const int height = bytes.U16();
    const int width = bytes.U16();
    const int patternResolution = bytes.U16();
    Require(patternResolution > 0 && bytes.U16() == patternResolution, "a pattern without a proper resolution");
    Require(bytes.Left() > 0 && bytes.Left() == (width + size_t{7}) / 8 * height,
            "a pattern whose size is not its data's");
    m_patterns[id] = {Dots(width, height, bytes.TakeSpan(bytes.Left())), patternResolution};
}

const Sheet::UserPattern* Sheet::PatternOf(const Paint& paint) const {
    if (paint.pattern != PatternKind::User) return nullptr;
    const auto found = m_patterns.find(paint.patternId);
    if (found == m_patterns.end()) throw Malformed{"the printer holds no pattern " + std::to_string(paint.patternId)};
    return &found->second;
}

u8 Sheet::PatternByte(const Paint& paint, const UserPattern* user, int x, int y) const {
    if (paint.pattern == PatternKind::White) return 0;
    if (paint.pattern == PatternKind::Black || (paint.pattern == PatternKind::Shade && paint.patternId >= 100))
        return 0xFF;
    const i64 own = user ? user->resolution : 300;
    const i64 left = x - ToDot(paint.origin.x);
    const i64 row = (y - ToDot(paint.origin.y)) * own / resolution;
    int byte = 0;
    for (int i = 0; i < 8; ++i) {
        const i64 column = (left + i) * own / resolution;
        const bool ink = user ? user->dots.Ink(static_cast<int>(Wrapped(column, user->dots.Width())),
                                               static_cast<int>(Wrapped(row, user->dots.Height())))
                         : paint.pattern == PatternKind::Shade ? ShadeInk(paint.patternId, x + i, y)
                                                               : HatchInk(paint.patternId, column, row);
        byte = byte * 2 + ink;
    }
    return static_cast<u8>(byte);
}

template <typename Source>
void Sheet::PaintSpan(int y, int left, int right, const Paint& paint, Source sourceByteAt) {
    const UserPattern* user = PatternOf(paint);
    const DotBox box = Box();
    left = std::max(left, 0);
    right = std::min(right, box.right);
    if (y < 0 || y >= box.bottom || left >= right) return;
    u8* row = m_dots->Row(y);
    for (int x = left / 8 * 8; x < right; x += 8) {
        const int source = sourceByteAt(x);
        const int pattern = PatternByte(paint, user, x, y);
        int changed = (0xFF >> std::max(left - x, 0)) & (0xFF00 >> std::min(right - x, 8));
        if (!paint.opaqueSource) changed &= source;
        if (!paint.opaquePattern) changed &= pattern | ~source;
        u8& page = row[x / 8];
        page = static_cast<u8>((page & ~changed) | (Combine(rop, pattern, source, page) & changed));
    }
}

void Sheet::PaintRow(int left, int y, const u8* bits, int width, const Paint& paint) {
    const auto byteAt = [&](int index) { return index >= 0 && index * 8 < width ? bits[index] : 0; };
    PaintSpan(y, left, left + width, paint, [&](int x) {
        const int column = x - left;
        return (byteAt(column >> 3) * 256 + byteAt((column >> 3) + 1)) >> (8 - (column & 7)) & 0xFF;
    });
}

void Sheet::PaintBox(const DotBox& box, const Paint& paint) {
    PatternOf(paint);
    const int bottom = std::min(box.bottom, Box().bottom);
    for (int y = std::max(box.top, 0); y < bottom; ++y)
        PaintSpan(y, box.left, box.right, paint, [](int) { return 0xFF; });
}

void Sheet::PaintShape(const Shape& shape, bool nonZero, const Paint& paint, const DotBox& window) {
    PatternOf(paint);
    const DotBox visible{window.left, std::max(window.top, 0), window.right, std::min(window.bottom, Box().bottom)};
    Scan(shape, nonZero, visible, [&](int y, int left, int right) { PaintBox({left, y, right, y + 1}, paint); });
}

}  // namespace pcl5e::test::printer
