// The text side of the printer model: the fonts it holds, the one selected, and the characters printed with it.
#include "tests/harness/printer/typesetter.h"

#include <algorithm>
#include <utility>

#include "tests/harness/printer/bytes.h"
#include "tests/harness/printer/glyph_shapes.h"
#include "tests/harness/printer/soft_fonts.h"

namespace pcl5e::test::printer {
namespace {

// Models how a printer keeps downloaded fonts and prints with them. Run applies one escape to the
// state, and Print reads that state to paint a character and add it to the printout. Character
// data collects block by block in m_character until FinishCharacter parses it and files the glyph
// in its font. A font is shared with the printout and the selection, so it outlives its deletion,
// and isHeld tells whether the printer still has it.
constexpr u16 kComponentCode = 0xFFFF;
constexpr int kDeleteFont = 2;

std::string NotHeld(int id) {
    return "the printer holds no font " + std::to_string(id);
}

}  // namespace

// Goes through Delete instead of clearing the map, so that fonts still shared with the printout
// are marked as no longer held and their bytes leave m_memory. The recorded peak stays.
void Typesetter::Reset() {
    while (!m_fonts.empty()) Delete(m_fonts.begin()->first);
    m_state = {};
}

bool Typesetter::Run(const StreamItem& escape) {
    const std::string& name = escape.name;
    const int value = ToDot(escape.Number());
    if (name == "*cD") {
        m_state.fontId = value;
    } else if (name == "*cE") {
        // The cast wraps to 16 bits, so 65535 stays 0xFFFF, the component code, and 65536 would
        // become 0.
        m_state.code = static_cast<u16>(value);
    } else if (name == "*cF") {
        Require(value == kDeleteFont, "a font control other than deleting one font");
        Delete(m_state.fontId);
    } else if (name == ")sW") {
        DownloadHeader(escape.text);
    } else if (name == "(sW") {
        DownloadBlock(escape.text);
    } else if (name == "(X") {
        // A later download under this id does not make up for it: the printer has ignored the selection by then.
        const auto found = m_fonts.find(value);
        m_state.selectedId = value;
        // Selecting an id that is not held is no fault yet. The id is kept with a null font, and
        // Print throws if a character follows.
        m_state.selected = found == m_fonts.end() ? nullptr : found->second;
    } else if (name == "&aP") {
        m_state.direction = value;
    } else {
        return SetAttribute(escape);
    }
    return true;
}

// Any escape starting with "(" that Run has not handled itself ends the selection of a downloaded
// font, even if it sets no attribute here. Attributes it does not name keep their values.
bool Typesetter::SetAttribute(const StreamItem& escape) {
    const std::string& name = escape.name;
    if (!name.starts_with('(')) return false;
    FontAttributes& attributes = m_state.attributes;
    if (name == "(") attributes.symbolSet = escape.text;
    if (name == "(sP") attributes.isProportional = escape.Number() == 1;
    if (name == "(sH") attributes.pitch = escape.Number();
    if (name == "(sV") attributes.height = escape.Number();
    if (name == "(sS") attributes.style = ToDot(escape.Number());
    if (name == "(sB") attributes.weight = ToDot(escape.Number());
    if (name == "(sT") attributes.typeface = ToDot(escape.Number());
    m_state.selectedId.reset();
    m_state.selected.reset();
    return true;
}

// An id that is not held is ignored. The mark must be set before the erase, because a selection
// may still point to this font and Print looks at isHeld.
void Typesetter::Delete(int id) {
    const auto found = m_fonts.find(id);
    if (found == m_fonts.end()) return;
    found->second->isHeld = false;
    m_memory -= found->second->size;
    m_fonts.erase(found);
}

void Typesetter::CountMemory(size_t size) {
    m_memory += size;
    m_printout.peakFontMemory = std::max(m_printout.peakFontMemory, m_memory);
}

void Typesetter::DownloadHeader(std::string_view header) {
    auto font = std::make_shared<SoftFont>(ReadFontHeader(header));
    font->id = m_state.fontId;
    // The old font goes before the new one is counted, so replacing a font does not put both into
    // the peak. A selection of the old one stays on it and has to be made again.
    Delete(font->id);
    CountMemory(font->size);
    m_fonts[font->id] = font;
    m_printout.fonts.push_back(font);
}

SoftFont& Typesetter::DownloadFont() {
    // Checked first because operator[] would insert a null font under the missing id.
    if (!m_fonts.contains(m_state.fontId)) throw Malformed{NotHeld(m_state.fontId)};
    return *m_fonts[m_state.fontId];
}

void Typesetter::DownloadBlock(std::string_view block) {
    const bool continues = Bytes(block, 1).U8() != 0;
    if (continues) {
        Require(m_blocks > 0 && m_characterCode == m_state.code, "a continuation block without its character");
        Require(block[0] == m_character[0], "a continuation block of another format");
    } else {
        // The previous character is filed under its own m_characterCode, which is overwritten just
        // after. m_state.code may already belong to the new character.
        FinishCharacter();
        m_characterCode = m_state.code;
    }
    // The font and the total grow by the same amount, so that Delete later subtracts exactly what
    // was added. Blocks of 100 and 50 bytes count as 150, though m_character gets 148, without the
    // two leading bytes of the continuation.
    DownloadFont().size += block.size();
    CountMemory(block.size());
    m_character += block.substr(continues ? 2 : 0);
    ++m_blocks;
}

// Does nothing when no block is pending. The glyph goes to the font under the current id, so a
// pending character has to be finished before that id changes or its font is deleted.
void Typesetter::FinishCharacter() {
    if (m_blocks == 0) return;
    SoftFont& font = DownloadFont();
    auto glyph = std::make_shared<SoftGlyph>(ReadCharacter(font, std::exchange(m_character, {})));
    glyph->blocks = std::exchange(m_blocks, 0);
    if (font.isTrueType) font.outlines[glyph->glyphId] = glyph;
    // A TrueType glyph with the component code can be reached by glyph id alone, as a part of
    // other glyphs. In a bitmap font 0xFFFF is a code like the others.
    if (!font.isTrueType || m_characterCode != kComponentCode) font.glyphs[m_characterCode] = glyph;
}

void Typesetter::Print(u16 code, Spot& cursor, const Paint& paint) {
    PrintedCharacter character;
    character.code = code;
    character.page = m_printout.pages.size();
    character.x = ToDot(cursor.x);
    character.y = ToDot(cursor.y);
    character.degrees = m_state.direction;
    character.attributes = m_state.attributes;
    character.font = m_state.selected;
    const FontAttributes& attributes = m_state.attributes;
    // Height is in points, 72 to the inch: 12 points at 600 dots per inch give an em of 100 dots.
    f64 em = attributes.height * m_sheet.resolution / 72;

    // Tests the id and not the pointer, since a null font with an id means a missing download, not
    // a device font.
    if (!m_state.selectedId) {
        // A character of a fixed-pitch font is three fifths of the em wide. Two-byte fonts go by their height.
        if (!attributes.isProportional && attributes.pitch > 0 && code < 256)
            em = m_sheet.resolution / attributes.pitch / 0.6;
        const GlyphShape glyph = ShapeOf(attributes, code);
        m_sheet.PaintShape(Placed(glyph.shape, character, em), true, paint);
        cursor.x += glyph.advance * em;
    } else {
        const SoftFont* font = m_state.selected.get();
        if (!font || !font->isHeld) throw Malformed{NotHeld(*m_state.selectedId)};
        if (!font->glyphs.contains(code)) {
            throw Malformed{"font " + std::to_string(font->id) + " holds no character " + std::to_string(code)};
        }
        character.glyph = font->glyphs.at(code);
        if (font->isTrueType) {
            // The em still comes from the height attribute. That height must be set before "(X",
            // because a later "(sV" would drop the selection.
            m_sheet.PaintShape(Placed(ShapeOf(*font, *character.glyph).shape, character, em), true, paint);
        } else {
            PaintBitmap(character, paint);
        }
    }
    m_printout.characters.push_back(std::move(character));
}

void Typesetter::PaintBitmap(const PrintedCharacter& character, const Paint& paint) {
    const SoftGlyph& glyph = *character.glyph;
    m_sheet.Box();
    for (int y = 0; y < glyph.bitmap.Height(); ++y) {
        // The top offset counts upwards from the character's position: at y 500 with a top of 30,
        // row 0 lands on 470 and row 30 on 500.
        m_sheet.PaintRow(character.x + glyph.left, character.y - glyph.top + y, glyph.bitmap.Row(y),
                         glyph.bitmap.Width(), paint);
    }
}

}  // namespace pcl5e::test::printer
