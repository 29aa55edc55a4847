// Reads and renders installed fonts with stb_truetype. They are the system's own files, and trusted.
#include "standin/typeface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "host/geometry.h"

namespace pcl5e::standin {
namespace {

// Loads a font file once per name, splits it into its tables, and answers metrics in design units
// and glyphs as one-bit images. The constructor lets stb_truetype find the tables; later methods
// read single fields from the file's bytes at the offsets it found. Those bytes must stay in place
// as long as the object lives, because the stb_truetype record and the spans from Outline() point
// into them. Render() transforms the outline itself and leaves only the filling to the library.
constexpr size_t kTableCountOffset = 4;
constexpr size_t kDirectoryOffset = 12;
constexpr size_t kDirectoryEntrySize = 16;
constexpr size_t kUnitsPerEmOffset = 18;  // in "head"
constexpr size_t kAscentOffset = 4;       // in "hhea"
constexpr size_t kDescentOffset = 6;

u32 BigEndian(const std::vector<u8>& file, size_t at, size_t size) {
    u32 value = 0;
    // The bytes 0x01 0x02 give 258. A read past the end of the file throws, through at().
    for (size_t i = 0; i < size; ++i) value = value << 8 | file.at(at + i);
    return value;
}

u32 InFileOrder(const std::vector<u8>& file, size_t at) {
    // The bytes are copied unswapped, so the number's value depends on the machine's byte order
    // but its bytes in memory match the file.
    u32 value = 0;
    std::memcpy(&value, &file.at(at), sizeof value);
    return value;
}

std::vector<u8> ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream) throw std::runtime_error("The stand-in host needs the font " + path);
    // The stream was opened at its end, so its position is the file's size.
    std::vector<u8> bytes(static_cast<size_t>(stream.tellg()));
    stream.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The outline in 1/`fineness` dots, since stb_truetype holds its points as 16-bit integers.
std::vector<stbtt_vertex> TransformedShape(const stbtt_fontinfo& font, u16 glyphId, const GlyphTransform& transform,
                                           f32 fineness) {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&font, glyphId, &vertices);
    std::vector<stbtt_vertex> shape(vertices, vertices + count);
    stbtt_FreeShape(&font, vertices);

    const auto map = [&](short& x, short& y) {
        const f32 across = x;
        // Font outlines have y pointing up and dots have it pointing down.
        const f32 down = -y;
        x = static_cast<short>(std::lround((transform.m11 * across + transform.m21 * down) * fineness));
        y = static_cast<short>(std::lround((transform.m12 * across + transform.m22 * down) * fineness));
    };
    for (stbtt_vertex& vertex : shape) {
        map(vertex.x, vertex.y);
        map(vertex.cx, vertex.cy);
    }
    return shape;
}

Rect BoundsInDots(const std::vector<stbtt_vertex>& shape, f32 fineness) {
    // Starts inside out, so that the first point sets all four sides. A shape without points
    // leaves it so, and Render() takes that for a blank glyph.
    Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    const auto include = [&](f32 x, f32 y) {
        box.left = std::min(box.left, static_cast<i32>(std::floor(x / fineness)));
        box.top = std::min(box.top, static_cast<i32>(std::floor(y / fineness)));
        box.right = std::max(box.right, static_cast<i32>(std::ceil(x / fineness)));
        box.bottom = std::max(box.bottom, static_cast<i32>(std::ceil(y / fineness)));
    };
    for (const stbtt_vertex& vertex : shape) {
        include(vertex.x, vertex.y);
        // A quadratic curve stays within the triangle of its ends and control point, so including
        // that point is enough to hold the curve. For other vertices it has no meaning.
        if (vertex.type == STBTT_vcurve) include(vertex.cx, vertex.cy);
    }
    return box;
}

}  // namespace

const Typeface& Typeface::Installed(const std::string& name) {
    static std::map<std::string, Typeface> installed;
    const auto found = installed.find(name);
    if (found != installed.end()) return found->second;
    // A map never moves its entries, so references given out earlier stay valid as fonts are
    // added. If the file cannot be read, the exception comes before anything is stored.
    return installed.try_emplace(name, ReadFile(FONT_FOLDER "/" + name + ".ttf")).first->second;
}

Typeface::Typeface(std::vector<u8> file) : m_file(std::move(file)), m_pFont(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(m_pFont.get(), m_file.data(), 0)) throw std::runtime_error("Not a TrueType font");
    for (size_t i = 0; i < BigEndian(m_file, kTableCountOffset, 2); ++i) {
        // The third table's entry starts at byte 44, with its offset at 52 and its length at 56.
        const size_t entry = kDirectoryOffset + i * kDirectoryEntrySize;
        const u8* bytes = m_file.data() + BigEndian(m_file, entry + 8, 4);
        const u32 length = BigEndian(m_file, entry + 12, 4);
        // Tag and checksum keep the file's byte order. The contents are a shared copy, so they can
        // outlive this object.
        m_tables.push_back({InFileOrder(m_file, entry), InFileOrder(m_file, entry + 4), length,
                            std::make_shared<const std::vector<u8>>(bytes, bytes + length)});
    }
}

// Defined here because unique_ptr can only delete a complete type, and stb_truetype.h makes
// stbtt_fontinfo one.
Typeface::~Typeface() = default;

u32 Typeface::SfntVersion() const {
    return InFileOrder(m_file, 0);
}

std::span<const u8> Typeface::Outline(u16 glyphId) const {
    if (glyphId >= GlyphCount()) return {};
    const auto start = [&](size_t id) {
        // The short format stores half offsets: entries 50 and 80 mean bytes 100 to 160. The list
        // has one entry more than there are glyphs, so the last glyph has an end too. Equal
        // entries give an empty span, as for a space.
        return m_pFont->indexToLocFormat == 0 ? 2 * BigEndian(m_file, m_pFont->loca + 2 * id, 2)
                                              : BigEndian(m_file, m_pFont->loca + 4 * id, 4);
    };
    return {m_file.data() + m_pFont->glyf + start(glyphId), start(glyphId + 1U) - start(glyphId)};
}

u16 Typeface::GlyphCount() const {
    return static_cast<u16>(m_pFont->numGlyphs);
}

u16 Typeface::GlyphId(char16_t character) const {
    return static_cast<u16>(stbtt_FindGlyphIndex(m_pFont.get(), character));
}

i32 Typeface::UnitsPerEm() const {
    return static_cast<i32>(BigEndian(m_file, m_pFont->head + kUnitsPerEmOffset, 2));
}

i32 Typeface::Ascent() const {
    return static_cast<i16>(BigEndian(m_file, m_pFont->hhea + kAscentOffset, 2));
}

i32 Typeface::Descent() const {
    // The file holds a signed distance, negative below the baseline: 0xFE4E is -434 and gives 434.
    return -static_cast<i16>(BigEndian(m_file, m_pFont->hhea + kDescentOffset, 2));
}

i32 Typeface::Advance(u16 glyphId) const {
    int advance = 0;
    // An id beyond the last glyph gets the advance of glyph 0.
    stbtt_GetGlyphHMetrics(m_pFont.get(), glyphId < GlyphCount() ? glyphId : 0, &advance, nullptr);
    return advance;
}

GlyphImage Typeface::Render(u16 glyphId, const GlyphTransform& transform) const {
    constexpr f32 kFlatness = 0.2F;
    constexpr u8 kHalfCovered = 128;

    // Keeps the points near their size in design units, whatever the scale. At 0.05 dots per unit
    // the fineness is 20, so a point 50 dots out is held as 1000 and rounding costs little.
    const f32 fineness =
        1 / std::max(std::hypot(transform.m11, transform.m12), std::hypot(transform.m21, transform.m22));
    std::vector<stbtt_vertex> shape = TransformedShape(*m_pFont, glyphId, transform, fineness);
    const Rect box = BoundsInDots(shape, fineness);
    if (box.right <= box.left || box.bottom <= box.top) return GlyphImage::Blank(1, 1, 0, -1);

    const i32 width = box.right - box.left;
    const i32 height = box.bottom - box.top;
    std::vector<u8> coverage(static_cast<size_t>(width) * height);
    // The stride equals the width, so the loop below can walk the coverage without skipping any
    // padding.
    stbtt__bitmap target{width, height, width, coverage.data()};
    // The scale undoes the fineness, and the box's corner becomes the bitmap's first pixel.
    // Nothing is inverted, since y already points down.
    stbtt_Rasterize(&target, kFlatness, shape.data(), static_cast<int>(shape.size()), 1 / fineness, 1 / fineness, 0, 0,
                    box.left, box.top, 0, nullptr);

    GlyphImage image = GlyphImage::Blank(width, height, box.left, box.top);
    auto covered = coverage.begin();
    for (i32 y = 0; y < height; ++y) {
        for (i32 x = 0; x < width; ++x) {
            if (*covered++ >= kHalfCovered) image.SetInk(x, y);
        }
    }
    return image;
}

}  // namespace pcl5e::standin
