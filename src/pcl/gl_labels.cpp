// HP-GL/2 labels, the only way to print a device font at any angle.
#include <bitset>

#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

// The attributes of SD.
enum FontAttribute : i32 { kSymbolSet = 1, kSpacing = 2, kHeight = 4, kPosture = 5, kWeight = 6, kTypeface = 7 };
constexpr i32 kBoldWeight = 3;

// DT cannot name these.
constexpr std::string_view kNoTerminators{"\0\n\x1B;", 4};

// The first byte from ETX on that may end this label.
std::optional<char> FindTerminator(std::string_view label) {
    std::bitset<256> unfit;
    for (const std::string_view bytes : {label, kNoTerminators}) {
        for (const char byte : bytes) unfit[static_cast<u8>(byte)] = true;
    }
    for (size_t step = 0; step < unfit.size(); ++step) {
        const size_t byte = (kDefaultLabelTerminator + step) % unfit.size();
        if (!unfit[byte]) return static_cast<char>(byte);
    }
    return std::nullopt;
}

}  // namespace

void CPcl5ePrinter::GLDefineLabelFont(const FontInfo& font, const FontSelection& selection, u16 typeface) {
    // clang-format off
    const i32 attributes[] = {
        kSymbolSet, selection.symbolSet,
        kSpacing, static_cast<i32>(Spacing::Proportional),
        kHeight, selection.points,
        kPosture, font.WantsItalic() ? 1 : 0,
        kWeight, font.WantsBold() ? kBoldWeight : 0,
        kTypeface, typeface,
    };
    // clang-format on
    BeginGLCommand("SD");
    GLPutList(attributes);
    // A label's rise counts upward, the host's y downward.
    GLCommand("DI", font.fTransform[0], -font.fTransform[1]);
}

void CPcl5ePrinter::GLSelectFillFromPattern() {
    const u16 id = m_Page.nSelPatternPrinterId;
    const auto isSelected = [this](PatternType type) { return m_Page.nPatternType == static_cast<i32>(type); };
    if (isSelected(PatternType::Shade)) {
        PutFillType(FillType::Shade, id);
    } else if (isSelected(PatternType::UserDefined)) {
        // Until a figure has been drawn HP-GL/2 paints no white, and a light label would vanish on a dark ground.
        if (m_Page.nPatTransparency == static_cast<i32>(Transparency::Opaque)) {
            GLTransparencyMode(GLTransparency::Opaque);
        }
        PutFillType(FillType::UserPattern, id);
    } else if (isSelected(PatternType::CrossHatch)) {
        PutFillType(FillType::CrossHatch, id < std::size(kCrossHatchIds) ? kCrossHatchIds[id] : 0);
    } else {
        PutFillType(FillType::Solid, 0);
    }
    GLCharacterFill(CharacterFill::Filled, GLPen::White);
}

// Always written: the label before has moved the pen.
void CPcl5ePrinter::GLMoveToLabel(Point position) {
    GLCommand("PA", position.x, position.y);
    EndGLCommand();
}

// The terminator in force stays for as long as it can, since a run is one label for each character.
void CPcl5ePrinter::GLCharacterLabel(std::string_view bytes) {
    for (const char terminator : {m_GL.cLabelTerminator, '0', kDefaultLabelTerminator, '1'}) {
        if (bytes.find(terminator) != std::string_view::npos) continue;
        GLLabel(bytes, terminator);
        return;
    }
}

void CPcl5ePrinter::GLTextLabel(std::string_view bytes) {
    if (const std::optional<char> terminator = FindTerminator(bytes)) {
        GLLabel(bytes, *terminator);
        EndGLCommand();
        return;
    }
    // Every byte occurs. A label starts where the one before it ended, so two halves print the same.
    GLTextLabel(bytes.substr(0, bytes.size() / 2));
    GLTextLabel(bytes.substr(bytes.size() / 2));
}

void CPcl5ePrinter::GLLabel(std::string_view bytes, char terminator) {
    if (Update(m_GL.cLabelTerminator, terminator)) {
        BeginGLCommand("DT");
        PutByte(terminator);
        EndGLCommand();
    }
    BeginGLCommand("LB");
    PutString(bytes);
    PutByte(terminator);
}

}  // namespace pcl5e
