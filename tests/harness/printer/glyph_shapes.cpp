// The shapes of scalable characters: downloaded TrueType outlines, and an installed face for the device fonts.
#include "tests/harness/printer/glyph_shapes.h"

#include <cmath>
#include <fstream>
#include <sstream>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "tests/harness/printer/bytes.h"

namespace pcl5e::test::printer {
namespace {

// Turns characters into contours of points, measured in ems with y upward. One ShapeOf decodes the
// TrueType outline of a downloaded glyph, including glyphs built from others; the other asks
// stb_truetype for the character in an installed Liberation face. Placed then scales, turns and
// moves a shape to its spot on the page. A malformed downloaded outline gives an empty shape,
// while a missing Liberation font raises an error.
enum PointFlag { kOnCurve = 1, kShortX = 2, kShortY = 4, kRepeated = 8, kSameX = 16, kSameY = 32 };
enum ComponentFlag { kWordArguments = 1, kOffsets = 2, kScale = 8, kMore = 32, kTwoScales = 64, kMatrix = 128 };

// The second flag has two meanings. For a short step it is the sign of a one-byte distance, so a
// byte 5 without it is -5. For a long step it means no movement and no bytes in the data; without
// it a signed 16-bit distance follows.
int ReadStep(Bytes& data, bool isShort, bool isSameOrPositive) {
    if (isShort) return isSameOrPositive ? data.U8() : -data.U8();
    return isSameOrPositive ? 0 : data.I16();
}

// Two control points in a row have a point of the curve halfway between them.
Contour Flattened(std::span<const Spot> points, std::span<const int> flags) {
    const size_t count = points.size();
    const auto pointOrHalfway = [&](size_t neighbour, size_t control) {
        return flags[neighbour] & kOnCurve ? points[neighbour] : (points[neighbour] + points[control]) * 0.5;
    };
    Contour contour;
    for (size_t i = 0; i < count; ++i) {
        if (flags[i] & kOnCurve) {
            contour.push_back(points[i]);
        } else {
            // Each control point makes one curve, from the spot before it to the spot after it.
            // Control points (10,0) and (10,10) in a row meet at (10,5), where the first curve
            // ends and the second begins. The remainder makes the last point a neighbour of the
            // first, which closes the contour.
            contour.push_back(pointOrHalfway((i + count - 1) % count, i));
            AddQuadratic(contour, points[i], pointOrHalfway((i + 1) % count, i));
        }
    }
    return contour;
}

Shape SimpleShape(Bytes data, int contours) {
    std::vector<size_t> starts{0};
    for (int i = 0; i < contours; ++i) {
        // The data gives the index of each contour's last point: 3 and 7 become the starts 0, 4
        // and 8, and the last of these is also the number of points.
        const size_t next = data.U16() + 1;
        Require(next > starts.back(), "contours out of order");
        starts.push_back(next);
    }
    data.Take(data.U16());  // the instructions
    std::vector<int> flags;
    while (flags.size() < starts.back()) {
        const int flag = data.U8();
        // The byte after a repeated flag says how many more times it applies. A run may go past
        // the last point; the surplus is not used.
        flags.insert(flags.end(), flag & kRepeated ? data.U8() + 1 : 1, flag);
    }
    std::vector<Spot> points(starts.back());
    Spot at;
    // All x steps are stored before the first y step, so the two loops cannot be merged. Each step
    // is relative to the point before.
    for (size_t i = 0; i < points.size(); ++i)
        points[i].x = at.x += ReadStep(data, flags[i] & kShortX, flags[i] & kSameX);
    for (size_t i = 0; i < points.size(); ++i)
        points[i].y = at.y += ReadStep(data, flags[i] & kShortY, flags[i] & kSameY);
    Shape shape;
    for (int i = 0; i < contours; ++i) {
        const size_t count = starts[i + 1] - starts[i];
        shape.push_back(Flattened({&points[starts[i]], count}, {&flags[starts[i]], count}));
    }
    return shape;
}

// The axes are where the unit steps in x and y end up. With axes (0,1) and (-1,0), a quarter turn,
// the point (2,3) becomes (-3,2).
void Transform(Shape& shape, Spot xAxis, Spot yAxis, Spot offset) {
    for (Contour& contour : shape) {
        for (Spot& point : contour) point = xAxis * point.x + yAxis * point.y + offset;
    }
}

// An empty outline is a blank character such as a space. The component count is shared by the
// whole recursion, so a glyph that contains itself ends in an error, not in endless calls.
Shape OutlineShape(const SoftFont& font, std::string_view outline, int& componentsLeft) {
    if (outline.empty()) return {};
    // The outline starts with ten bytes: the number of contours and the four sides of the bounding
    // box. A negative number marks a glyph built from components.
    Bytes data(outline, 10);
    if (const int contours = Bytes(outline).I16(); contours >= 0) return SimpleShape(data, contours);

    Shape shape;
    // Factors are signed numbers with 14 fraction bits, so 0x2000 is 0.5.
    const auto factor = [&] { return data.I16() / 16384.0; };
    for (int flags = kMore; flags & kMore;) {
        Require(--componentsLeft > 0, "too many components");
        flags = data.U16();
        const auto component = font.outlines.find(static_cast<u16>(data.U16()));
        Spot offset;
        for (f64* value : {&offset.x, &offset.y}) *value = flags & kWordArguments ? data.I16() : data.I8();
        Spot xAxis{1, 0};
        Spot yAxis{0, 1};
        if (flags & kScale) {
            xAxis.x = yAxis.y = factor();
        } else if (flags & kTwoScales) {
            for (f64* value : {&xAxis.x, &yAxis.y}) *value = factor();
        } else if (flags & kMatrix) {
            for (f64* value : {&xAxis.x, &xAxis.y, &yAxis.x, &yAxis.y}) *value = factor();
        }
        // A component that was not downloaded is left out, but not before its offsets and factors
        // are read, or the next round would start in the middle of them.
        if (component == font.outlines.end()) continue;
        Shape part = OutlineShape(font, component->second->outline, componentsLeft);
        // Without kOffsets the two arguments are point numbers, not distances, so the part is not
        // moved.
        Transform(part, xAxis, yAxis, flags & kOffsets ? offset : Spot{});
        shape.insert(shape.end(), part.begin(), part.end());
    }
    return shape;
}

const stbtt_fontinfo& FaceFor(const FontAttributes& attributes) {
    struct Face {
        std::string file;
        stbtt_fontinfo info{};
    };
    // The font info points into the file's bytes, so both are kept together for the whole run; map
    // entries do not move when further faces are added.
    static std::map<std::string, Face> faces;

    constexpr int kTimesFamilies[] = {5, 517};  // without the vendor in the top four bits
    constexpr const char* kStyles[] = {"Regular", "Bold", "Italic", "BoldItalic"};
    // Typeface 4101 leaves 5 here and gets a serif face, while 4099 leaves 3. Fixed spacing comes
    // first below and gives the Mono face whatever the family.
    const int family = attributes.typeface & 0xFFF;
    const bool hasSerifs = family == kTimesFamilies[0] || family == kTimesFamilies[1];
    const std::string name = std::string(!attributes.isProportional ? "Mono-"
                                         : hasSerifs                ? "Serif-"
                                                                    : "Sans-") +
                             kStyles[(attributes.weight > 0 ? 1 : 0) + (attributes.style & 1) * 2];
    Face& face = faces[name];
    // If the file cannot be read, the entry stays empty, and the next request tries again and
    // raises the same error.
    if (face.file.empty()) {
        std::ostringstream file;
        file << std::ifstream(FONT_FOLDER "/Liberation" + name + ".ttf", std::ios::binary).rdbuf();
        face.file = file.str();
        Require(!face.file.empty(), "the Liberation fonts are not installed");
        stbtt_InitFont(&face.info, reinterpret_cast<const u8*>(face.file.data()), 0);
    }
    return face.info;
}

}  // namespace

GlyphShape ShapeOf(const SoftFont& font, const SoftGlyph& glyph) {
    // Also keeps the scaling below from dividing by zero.
    if (font.unitsPerEm == 0) return {};
    try {
        int componentsLeft = 100;
        Shape shape = OutlineShape(font, glyph.outline, componentsLeft);
        Transform(shape, {1.0 / font.unitsPerEm, 0}, {0, 1.0 / font.unitsPerEm}, {});
        return {std::move(shape)};
    } catch (const Malformed&) {
        return {};
    }
}

GlyphShape ShapeOf(const FontAttributes& attributes, u16 code) {
    if (code < ' ') return {};
    const stbtt_fontinfo& face = FaceFor(attributes);
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&face, code, &vertices);
    Shape shape;
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        const Spot point{static_cast<f64>(vertex.x), static_cast<f64>(vertex.y)};
        // A move starts a contour and then, as it is not a curve, adds its own point to it below.
        if (vertex.type == STBTT_vmove) shape.emplace_back();
        if (vertex.type == STBTT_vcurve) {
            AddQuadratic(shape.back(), {static_cast<f64>(vertex.cx), static_cast<f64>(vertex.cy)}, point);
        } else {
            shape.back().push_back(point);
        }
    }
    stbtt_FreeShape(&face, vertices);
    int advance = 0;
    stbtt_GetCodepointHMetrics(&face, code, &advance, nullptr);
    const f64 scale = stbtt_ScaleForMappingEmToPixels(&face, 1);
    Transform(shape, {scale, 0}, {0, scale}, {});
    return {std::move(shape), advance * scale};
}

Shape Placed(Shape shape, const PrintedCharacter& character, f64 emInDots) {
    const f64 cosine = std::cos(character.degrees * kRadiansPerDegree) * emInDots;
    const f64 sine = std::sin(character.degrees * kRadiansPerDegree) * emInDots;
    // Dots on the page count downward, hence the minus signs. At 0 degrees with 50 dots to the em,
    // a character at (100,200) puts its point (0.5,1) at (125,150); at 90 degrees its baseline
    // runs up the page.
    Transform(shape, {cosine, -sine}, {-sine, -cosine}, {static_cast<f64>(character.x), static_cast<f64>(character.y)});
    return shape;
}

}  // namespace pcl5e::test::printer
