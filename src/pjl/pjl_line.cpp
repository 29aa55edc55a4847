// The forms of a PJL line, and the tests that its values pass.
#include "pjl/pjl_line.h"

#include <algorithm>

#include "support/name_text.h"
#include "support/numbers.h"
#include "support/text.h"

namespace pcl5e {
namespace {

bool HasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControlByte);
}

// Within a value that the printer takes as it stands, only a line end can end the line, and only ESC can start the
// universal exit. A tab or another control byte is one of the value's letters, as a blank is.
bool CanLeaveItsLine(std::string_view text) {
    return text.find_first_of("\r\n\x1B") != std::string_view::npos;
}

std::string_view Tested(std::string_view text) {
    return ValidatePJLString(text) ? UpToTerminator(text) : std::string_view();
}

std::string_view BytesOf(PjlEnd end) {
    switch (end) {
        case PjlEnd::BlankCrLf: return " \r\n";
        case PjlEnd::CrLf: return "\r\n";
        case PjlEnd::Lf: break;
    }
    return "\n";
}

}  // namespace

bool ValidatePJLString(std::string_view text) {
    text = UpToTerminator(text);
    return !HasControlByte(text) && text.find('"') == std::string_view::npos;
}

std::string EscapePJLString(std::string_view text, size_t maxBytes) {
    text = UpToTerminator(text);
    std::string escaped;
    if (CanLeaveItsLine(text)) return escaped;
    // Cut between characters: the first byte of one, left alone before the closing quote, can swallow it.
    const NameCharacters characters(text);
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        end = characters.EndOf(start);
        std::string character;
        for (const char byte : text.substr(start, end - start)) {
            if (byte == '"' || byte == '\\') character += '\\';
            character += byte;
        }
        if (escaped.size() + character.size() > maxBytes) break;
        escaped += character;
    }
    return escaped;
}

void PjlWriter::Uel() {
    m_device.Write("\x1B%-12345X");
}

void PjlWriter::Set(PjlLiteral name, std::string_view value, PjlEnd end) {
    Line({"SET ", name.Text(), "=", Tested(value), BytesOf(end)});
}

void PjlWriter::Set(PjlLiteral name, i64 value, PjlEnd end) {
    Set(name, Decimal(value), end);
}

void PjlWriter::SetUnquoted(PjlLiteral name, std::string_view text, PjlEnd end) {
    text = UpToTerminator(text);
    Line({"SET ", name.Text(), "=", CanLeaveItsLine(text) ? std::string_view() : text, BytesOf(end)});
}

void PjlWriter::Switch(PjlLiteral name, bool on, PjlEnd end) {
    Set(name, on ? "ON" : "OFF", end);
}

void PjlWriter::Quoted(PjlLiteral name, std::string_view text) {
    Line({"SET ", name.Text(), "=\"", Tested(text), "\"\r\n"});
}

void PjlWriter::Escaped(PjlLiteral name, std::string_view text, size_t maxBytes) {
    Line({"SET ", name.Text(), "=\"", EscapePJLString(text, maxBytes), "\"\r\n"});
}

void PjlWriter::SetWithOwnEnd(PjlLiteral name, std::string_view text) {
    text = UpToTerminator(text);
    std::string_view value = text.substr(0, text.find_first_of("\r\n"));
    const PjlEnd end = text.substr(value.size()).starts_with('\r') ? PjlEnd::CrLf : PjlEnd::Lf;
    if (CanLeaveItsLine(value)) value = {};
    Line({"SET ", name.Text(), "=", value, BytesOf(end)});
}

void PjlWriter::Command(PjlLiteral command, std::string_view value) {
    Line({command.Text(), "=", Tested(value), " \r\n"});
}

void PjlWriter::QuotedCommand(PjlLiteral command, std::string_view text) {
    Line({command.Text(), "=\"", Tested(text), "\"\r\n"});
}

void PjlWriter::Comment(PjlLiteral label, std::string_view text, PjlLiteral closer) {
    Line({"COMMENT=\"", label.Text(), Tested(text), closer.Text(), "\"\r\n"});
}

void PjlWriter::Line(std::initializer_list<std::string_view> pieces) {
    std::string line = "@PJL ";
    for (const std::string_view piece : pieces) line += piece;
    m_device.Write(line);
}

}  // namespace pcl5e
