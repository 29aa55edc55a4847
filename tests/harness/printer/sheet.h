// The page being printed and the print model: how source, pattern, transparency and logical operation make a dot.
#pragma once

#include <map>
#include <optional>

#include "tests/harness/page_renderer.h"
#include "tests/harness/printer/shapes.h"

namespace pcl5e::test::printer {

constexpr int kDefaultRop = 252;
constexpr DotBox kEverywhere{0, 0, 1 << 28, 1 << 28};

// Numbered as ESC*v#T numbers them.
enum class PatternKind { Black, White, Shade, Hatch, User };

struct Paint {
    PatternKind pattern = PatternKind::Black;
    int patternId = 0;
    Spot origin;  // of the pattern
    bool opaqueSource = false;
    bool opaquePattern = false;
};

class Sheet {
public:
    explicit Sheet(PageOptions options) : m_options(options) {}

    // Shared by PCL and HP-GL/2.
    int resolution = 300;
    int rop = kDefaultRop;
    Spot frame;  // in decipoints; zero when not given

    Spot FrameInDots() const;
    DotBox Box();
    bool IsMarked() const { return m_dots.has_value(); }
    Dots Eject();

    void DefinePattern(int id, std::string_view data);
    void DeletePatterns() { m_patterns.clear(); }

    // The dots of a row of `width`, with a set bit for ink.
    void PaintRow(int left, int y, const u8* bits, int width, const Paint& paint);
    void PaintBox(const DotBox& box, const Paint& paint);
    void PaintShape(const Shape& shape, bool nonZero, const Paint& paint, const DotBox& window = kEverywhere);

private:
    struct UserPattern {
        Dots dots;
        int resolution = 0;
    };

    const UserPattern* PatternOf(const Paint& paint) const;
    u8 PatternByte(const Paint& paint, const UserPattern* user, int x, int y) const;
    template <typename Source>
    void PaintSpan(int y, int left, int right, const Paint& paint, Source sourceByteAt);

    PageOptions m_options;
    std::optional<Dots> m_dots;
    std::map<int, UserPattern> m_patterns;
};

}  // namespace pcl5e::test::printer
