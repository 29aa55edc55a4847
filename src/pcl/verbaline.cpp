// The forms of VERBALINE commands and blocks.
#include "pcl/verbaline.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace pcl5e {
namespace {

constexpr std::string_view kOpenBlock = "!R!";
constexpr std::string_view kCloseBlock = "EXIT;";

bool HoldsEndOfText(std::string_view text, char delimiter) {
    return std::any_of(text.begin(), text.end(), [delimiter](char c) { return c == delimiter || IsControlByte(c); });
}

std::string CommandText(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters) {
    std::string command(mnemonic.Text());
    for (const VerbalineValue& parameter : parameters) {
        if (&parameter != parameters.begin()) command += ',';
        command += parameter.Text();
    }
    return command + ';';
}

}  // namespace

VerbalineValue::VerbalineValue(i64 number) : m_text(Decimal(number)) {}

VerbalineValue VerbalineValue::Real(f64 number, int places) {
    return VerbalineValue(Fixed(number, places));
}

VerbalineValue VerbalineValue::Word(VerbalineLiteral word) {
    return VerbalineValue(std::string(word.Text()));
}

VerbalineValue VerbalineValue::Quoted(std::string_view text) {
    text = UpToTerminator(text);
    return VerbalineValue('"' + std::string(HoldsEndOfText(text, '"') ? "" : text) + '"');
}

VerbalineValue VerbalineValue::DrawnText(std::string_view text) {
    std::string drawn(UpToTerminator(text));
    std::replace(drawn.begin(), drawn.end(), '"', '\'');
    std::replace(drawn.begin(), drawn.end(), '\x1B', ' ');
    return VerbalineValue('"' + drawn + '"');
}

void VerbalineWriter::Open() {
    Write(kOpenBlock);
}

void VerbalineWriter::Close() {
    Write(kCloseBlock);
}

void VerbalineWriter::Command(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters) {
    Write(CommandText(mnemonic, parameters));
}

void VerbalineWriter::Block(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters) {
    Write(std::string(kOpenBlock).append(CommandText(mnemonic, parameters)).append(kCloseBlock));
}

void VerbalineWriter::Comment(std::initializer_list<std::string_view> pieces) {
    Write(VerbalineComment(pieces));
}

void VerbalineWriter::Write(std::string_view bytes) {
    if (m_pDevice) m_pDevice->Write(bytes);
}

void VerbalineScript::Command(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters) {
    m_text += CommandText(mnemonic, parameters);
}

bool HoldsVerbalineBlock(std::string_view bytes) {
    return bytes.find(kOpenBlock) != std::string_view::npos;
}

std::string VerbalineComment(std::initializer_list<std::string_view> pieces, std::string_view lineEnd) {
    constexpr std::string_view kCloser = "; EXIT;";
    constexpr size_t kMaxCommentBlock = 259;

    std::string block = "!R! CMNT ";
    for (const std::string_view piece : pieces) {
        if (!HoldsEndOfText(piece, ';')) block += piece;
    }
    block.resize(std::min(block.size(), kMaxCommentBlock - kCloser.size() - lineEnd.size()));
    return block.append(kCloser).append(lineEnd);
}

}  // namespace pcl5e
