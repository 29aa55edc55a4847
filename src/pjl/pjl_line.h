// The one door for PJL. The words around a value are literals, and every value is tested here, as the bytes that are
// sent, so that no text can end its line or start another. Convert and cut a text first, then hand it in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/device.h"
#include "support/syntax_literal.h"

namespace pcl5e {

// Whether a text may stand between double quotes: it holds no double quote and no byte 1 to 31.
bool ValidatePJLString(std::string_view text);

// Puts a backslash before each double quote and each backslash, and stops short of `maxBytes` rather than split such
// a pair or a character. A line end or ESC has no escape: a text that holds one gives the empty text.
std::string EscapePJLString(std::string_view text, size_t maxBytes = std::string::npos);

using PjlLiteral = SyntaxLiteral;

// What follows an unquoted value. The printers know each line in one form only.
enum class PjlEnd {
    BlankCrLf,
    CrLf,
    Lf,
};

// Each operation hands one whole line to the host. A text ends at its first zero byte, and one that fails
// ValidatePJLString is sent empty unless the operation says otherwise.
class PjlWriter {
public:
    explicit PjlWriter(CApiHostDevice& device) : m_device(device) {}

    // The Universal Exit Language, which has no line end.
    void Uel();

    // @PJL SET name=value
    void Set(PjlLiteral name, std::string_view value, PjlEnd end = PjlEnd::BlankCrLf);
    void Set(PjlLiteral name, i64 value, PjlEnd end = PjlEnd::BlankCrLf);

    // @PJL SET name=text, for a name that the printer takes as it stands, quotes, tabs and all. Only a line end or
    // ESC, which could end the line or start the universal exit, gets it sent empty.
    void SetUnquoted(PjlLiteral name, std::string_view text, PjlEnd end = PjlEnd::BlankCrLf);

    // @PJL SET name=ON or OFF
    void Switch(PjlLiteral name, bool on, PjlEnd end = PjlEnd::BlankCrLf);

    // @PJL SET name="text"<CR><LF>
    void Quoted(PjlLiteral name, std::string_view text);

    // The same line for credentials, which may hold quotes: the text goes through EscapePJLString.
    void Escaped(PjlLiteral name, std::string_view text, size_t maxBytes = std::string::npos);

    // @PJL SET name=text, for a text that brings its own line end. It is cut after the first one and gets a line feed
    // if it has none, so that the next line stays a line of its own. Quotes and tabs stand as they are: in an unquoted
    // value they end nothing. Only ESC, which could start the universal exit, gets it sent empty.
    void SetWithOwnEnd(PjlLiteral name, std::string_view text);

    // @PJL command=value <CR><LF>, as in Command("USTATUS JOB", "KSENDON").
    void Command(PjlLiteral command, std::string_view value);

    // @PJL command="text"<CR><LF>, as in QuotedCommand("JOB NAME", name).
    void QuotedCommand(PjlLiteral command, std::string_view text);

    // @PJL COMMENT="<label><text><closer>"<CR><LF>, as in Comment("APP:", path, ";").
    void Comment(PjlLiteral label, std::string_view text, PjlLiteral closer);

private:
    void Line(std::initializer_list<std::string_view> pieces);

    CApiHostDevice& m_device;
};

}  // namespace pcl5e
