// Realises a requested font: its description for the module, and its glyphs on demand.
#include "standin/font.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "standin/device_fonts.h"
#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

constexpr i32 kBoldWeight = 700;

// The wording serves twice: as the style name that the module reads and, without its space, as the
// end of the typeface name that TypefaceFor looks up.
const char16_t* StyleOf(const FontRequest& request) {
    if (request.bold) return request.italic ? u"Bold Italic" : u"Bold";
    return request.italic ? u"Italic" : u"Regular";
}

// Joins a family prefix and the style into the name of an installed typeface: bold italic "Times
// New Roman" becomes "LiberationSerif-BoldItalic". The spaces go last, since only the style can
// bring one in.
const Typeface& TypefaceFor(const FontRequest& request) {
    std::string name = "LiberationSans-";
    if (request.family == u"Liberation Serif" || request.family == u"Times New Roman") name = "LiberationSerif-";
    if (request.family == u"Liberation Mono" || request.family == u"Courier") name = "LiberationMono-";
    name += WideToNarrow(StyleOf(request));
    std::erase(name, ' ');
    return Typeface::Installed(name);
}

// There are 72 points to the inch, so 12 points at 600 dpi make an em of 100 dots.
f32 EmInDots(const FontRequest& request) {
    return request.points * static_cast<f32>(request.resolution) / 72;
}

// Scales font units to dots and turns them by the escapement, where 900 is a quarter turn. Stretch
// enters only the first two entries, so it widens the glyph along its own baseline whatever the
// angle.
GlyphTransform TransformFor(const FontRequest& request, const Typeface& typeface) {
    const f64 scale = EmInDots(request) / static_cast<f64>(typeface.UnitsPerEm());
    const f64 angle = request.escapement * std::numbers::pi / 1800;
    // At a right angle the cosine is a tiny number, where the host gives 0.
    const auto exact = [](f64 value) { return std::abs(value) < 1e-9 ? 0 : static_cast<f32>(value); };
    const f64 cosine = scale * std::cos(angle);
    const f64 sine = scale * std::sin(angle);
    return {exact(cosine * request.stretch), exact(-sine * request.stretch), exact(sine), exact(cosine)};
}

// Numbers count from 1 in the order of StandardDeviceFonts(). The face must match exactly, style
// included, and a face that is not in the list throws.
u32 DeviceFontNumber(const std::u16string& face) {
    const std::vector<DeviceFont>& fonts = StandardDeviceFonts();
    for (u32 i = 0; i < fonts.size(); ++i) {
        if (fonts[i].face == face) return i + 1;
    }
    throw std::invalid_argument("The printer has no font " + WideToNarrow(face));
}

}  // namespace

const HostObject::Operation* Font::Table() {
    // One table, built on first use, serves all fonts. A call at a position not bound here ends in
    // Fail.
    static const FunctionTable table{Bind<&Font::Info>(2), Bind<&Font::File>(6), Bind<&Font::GlyphSet>(7)};
    return table.Operations();
}

// Members initialise in the order of their declaration, which this relies on: typeface comes
// before outlines and m_transform, and m_family and m_style before the m_face that is joined from
// them.
Font::Font(u32 id, const FontRequest& request)
    : CApiHostFont(Table()),
      typeface(TypefaceFor(request)),
      outlines(typeface),
      m_family(request.family),
      m_style(StyleOf(request)),
      m_face(request.bold || request.italic ? m_family + u" " + m_style : m_family),
      m_transform(TransformFor(request, typeface)),
      m_glyphIndices(request.glyphIndices) {
    const f32 em = EmInDots(request);
    const auto typicalAdvance = static_cast<f32>(typeface.Advance(typeface.GlyphId(kCellCharacter)));
    info.dwFontId = id;
    info.fTransform[0] = m_transform.m11;
    info.fTransform[1] = m_transform.m12;
    info.fTransform[2] = m_transform.m21;
    info.fTransform[3] = m_transform.m22;
    info.dwUnitsPerEm = typeface.UnitsPerEm();
    info.dwCellHeight = std::lround(em);
    // The advance is in font units: 1024 of 2048 units at an em of 100 dots and no stretch gives a
    // cell 50 dots wide. It divides by dwUnitsPerEm, which therefore has to be set first.
    info.dwCellWidth = std::lround(typicalAdvance * em * request.stretch / static_cast<f32>(info.dwUnitsPerEm));
    info.fHeight = request.points;
    info.nEscapement = request.escapement;
    info.nWeight = request.bold ? kBoldWeight : kNormalWeight;
    info.bCharSet = request.charSet;
    // These pointers lead into the font's own strings, so they hold only while the font stays in
    // place and the strings are unchanged.
    info.pwszFaceName = m_face.c_str();
    info.pwszFamilyName = m_family.c_str();
    info.pwszStyleName = m_style.c_str();
    info.Set(FontFlag::TrueType, !request.resident);
    info.Set(FontFlag::GlyphIndices, request.glyphIndices);
    info.Set(FontFlag::ItalicVariant, request.italic);
    // The lookup takes the joined face, so a bold request needs a device font named with " Bold".
    // If there is none, the constructor throws.
    if (request.resident) info.UseDeviceFont(DeviceFontNumber(m_face));
}

// An entry that exists but is empty was put there by SetGlyph to withhold the glyph, and gives
// null. Only a code without an entry is rendered, so an image that was set is never replaced by
// the real one.
Glyph* Font::GlyphOf(u16 code) {
    auto [entry, isNew] = m_glyphs.try_emplace(code);
    std::optional<Glyph>& glyph = entry->second;
    if (isNew) glyph.emplace(typeface.Render(GlyphIdOf(code), m_transform));
    return glyph ? &*glyph : nullptr;
}

// The entry is kept even with no image, as that is what stops GlyphOf from rendering. The former
// glyph is destroyed, so pointers to it from an earlier GlyphOf must not be used afterwards.
void Font::SetGlyph(u16 code, std::optional<GlyphImage> image) {
    std::optional<Glyph>& glyph = m_glyphs[code];
    glyph.reset();
    if (image) glyph.emplace(std::move(*image));
}

Font& Fonts::Create(const FontRequest& request) {
    // Ids are the position plus 1, which leaves 0 for no font. The deque leaves earlier fonts
    // where they are as it grows, so references handed out stay valid.
    return m_fonts.emplace_back(static_cast<u32>(m_fonts.size() + 1), request);
}

CApiHostGlyph* Fonts::GlyphOf(u32 fontId, u32 code) {
    if (fontId == 0 || fontId > m_fonts.size()) return nullptr;
    // The code is cut to its low 16 bits: 0x10041 finds the glyph of 0x0041.
    return m_fonts[fontId - 1].GlyphOf(static_cast<u16>(code));
}

}  // namespace pcl5e::standin
