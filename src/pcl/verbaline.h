// The syntax of VERBALINE, the printer family's own command language. Text reaches it through this file alone.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "host/device.h"
#include "support/syntax_literal.h"

namespace pcl5e {

using VerbalineLiteral = SyntaxLiteral;

// One parameter of a command.
class VerbalineValue {
public:
    VerbalineValue(i64 number);
    static VerbalineValue Real(f64 number, int places);
    static VerbalineValue Word(VerbalineLiteral word);
    // In double quotes. The text ends at its first zero byte; one with a double quote or a control byte is sent empty.
    static VerbalineValue Quoted(std::string_view text);
    // In double quotes, for the printer to draw. A double quote, which would end the text, becomes an apostrophe, and
    // ESC, which could begin the universal exit, a blank; every other byte is drawn as it stands.
    static VerbalineValue DrawnText(std::string_view text);

    std::string_view Text() const { return m_text; }

private:
    explicit VerbalineValue(std::string text) : m_text(std::move(text)) {}

    std::string m_text;
};

// Each operation hands its bytes to the host at once. Without a device it writes nothing.
class VerbalineWriter {
public:
    explicit VerbalineWriter(CApiHostDevice* device) : m_pDevice(device) {}

    void Open();
    void Close();

    // Belongs between Open and Close. Where the printers want a blank before the parameters, the mnemonic ends in it.
    void Command(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters = {});

    // A whole block of one command.
    void Block(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters = {});

    // A whole block, in the form of VerbalineComment.
    void Comment(std::initializer_list<std::string_view> pieces);

private:
    void Write(std::string_view bytes);

    CApiHostDevice* m_pDevice;
};

// A block of many commands, gathered for the host to get in one piece.
class VerbalineScript {
public:
    void Add(VerbalineLiteral commands) { m_text += commands.Text(); }
    void Command(VerbalineLiteral mnemonic, std::initializer_list<VerbalineValue> parameters);
    void WriteTo(CApiHostDevice& device) const { device.Write(m_text); }

private:
    std::string m_text;
};

// Whether a block opens anywhere in the bytes.
bool HoldsVerbalineBlock(std::string_view bytes);

// A whole comment block: "!R! CMNT ", the pieces, "; EXIT;" and the line end, if any.
// A piece that could end the comment (one with ";" or a control byte) is left out. A block of more than 259 bytes
// loses text, never its closer.
std::string VerbalineComment(std::initializer_list<std::string_view> pieces, std::string_view lineEnd = {});

}  // namespace pcl5e
