// The syntax of one item in each language of the stream, for the stream reader.
#include "tests/harness/printer/stream_syntax.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace pcl5e::test::syntax {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr f64 kAny = std::numeric_limits<f64>::max();

template <typename List, typename Value>
bool Holds(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <typename Rule, size_t Count>
const Rule& RuleFor(const Rule (&rules)[Count], const std::string& name) {
    for (const Rule& rule : rules) {
        if (rule.name == name) return rule;
    }
    throw Malformed{"unknown command " + name};
}

bool HasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<u8>(c) < ' '; });
}

std::string_view Trimmed(std::string_view text) {
    Input input{text};
    input.TakeAnyOf(" \t\r\n");
    return input.Take(input.rest.find_last_not_of(" \t\r\n") + 1);
}

// None of the languages has exponents, "inf" or "nan".
std::optional<f64> ReadNumber(Input& input) {
    const bool negative = input.Accept("-");
    const bool hasSign = negative || input.Accept("+");
    const char* first = input.rest.data();
    if (input.TakeAnyOf(kDigits).empty()) {
        Require(!hasSign, "a sign without a number");
        return std::nullopt;
    }
    if (input.Accept(".")) input.TakeAnyOf(kDigits);
    f64 value = 0;
    Require(std::from_chars(first, input.rest.data(), value).ec == std::errc(), "a number out of range");
    return negative ? -value : value;
}

// PJL

constexpr std::string_view kPjlCommands[] = {"SET",     "DEFAULT", "JOB",   "EOJ",    "ENTER",
                                             "COMMENT", "RDYMSG",  "OPMSG", "USTATUS"};

// The printer takes a backslash as an escape in these values only; elsewhere it is part of a path or a name.
constexpr std::string_view kPjlEscapedValues[] = {"SET KLOGINID",         "SET KLOGINPWD",    "SET KUSERBOXID",
                                                  "SET KUSERBOXPASSWORD", "SET SITESERVERIP", "SET ZVPMLOGINID"};

// These only go into the job log: their value is the rest of the line, as the host worded it, quotes and all.
constexpr std::string_view kPjlFreeTexts[] = {"SET OSVERSION",           "SET SERVICEPACKS", "SET REGIONALSETTING",
                                              "SET DRIVERVERSION",       "SET PRINTERMODEL", "SET TOTALPHYSICALMEMORY",
                                              "SET AVAILPHYSICALMEMORY", "SET IEVERSION",    "SET PRINTINGPORT",
                                              "SET PDLSELECTION",        "SET PAGESIZE",     "SET PRINTSIZE",
                                              "SET PAGEORIENTATION"};

// A box name is the rest of the line too, and the printer takes a double quote in it as one of its letters.
constexpr std::string_view kPjlBoxNames[] = {"SET MBOX"};

std::string ReadPjlQuoted(Input& line, bool hasEscapes) {
    std::string text;
    while (!line.Accept("\"")) {
        if (hasEscapes) line.Accept("\\");
        Require(!line.AtEnd(), "an unbalanced quote");
        text += line.Take(1);
    }
    Require(Trimmed(line.rest).empty(), "an unbalanced quote or text after the closing quote");
    return text;
}

// VERBALINE

void ReadBlockParameter(Input& input, StreamItem& item) {
    if (input.Peek() == '"' || input.Peek() == '\'') {
        const size_t end = input.rest.find(input.Take(1));
        Require(end != std::string_view::npos, "an unbalanced quote");
        item.parameters.emplace_back(input.Take(end));
        // Inside its quotes a text ends only at the closing quote: a tab or a line end is one of its letters, but ESC
        // would start a printer command in the middle of the block.
        Require(item.parameters.back().find('\33') == std::string_view::npos, "an ESC in a quoted text");
        input.Take(1);
        return;
    }
    Input word{Trimmed(input.Take(input.rest.find_first_of(",;")))};
    Require(!word.AtEnd(), "an empty parameter");
    item.parameters.emplace_back(word.rest);
    if (const auto number = ReadNumber(word)) item.numbers.push_back(*number);
    // One letter may remain: a unit, a switch or the letter of a symbol set.
    const int letter = word.Peek() | 0x20;
    Require(word.AtEnd() || (word.rest.size() == 1 && letter >= 'a' && letter <= 'z'), "a parameter that is no number");
}

// PCL

struct EscapeRule {
    std::string_view name;
    f64 least = -kAny;
    f64 most = kAny;
};

// clang-format off
constexpr EscapeRule kEscapes[] = {
    {"%A", 0, 1}, {"%B", 0, 1},
    {"&aG", 0, 2}, {"&aL"}, {"&aM"}, {"&aP", 0, 270}, {"&cT", -1, 1}, {"&kH"}, {"&tP", 0, 38}, {"&uD", 96, 7200},
    {"&lA"}, {"&lC"}, {"&lE"}, {"&lF"}, {"&lG"}, {"&lH", 0}, {"&lM"}, {"&lO", 0, 3}, {"&lS", 0, 2}, {"&lU"},
    {"&lX", 0}, {"&lZ"},
    {"(X", 0, 32767}, {"(sB"}, {"(sH", 0}, {"(sP", 0, 1}, {"(sS", 0}, {"(sT", 0}, {"(sV", 0},
    {"(sW", 0, 32767}, {")sW", 0},
    {"*bM", 0, 5}, {"*bW", 0, 65535}, {"*bY", 0},
    {"*cA", 0}, {"*cB", 0}, {"*cD", 0, 32767}, {"*cE", 0, 65535}, {"*cF", 0, 6}, {"*cG", 0, 65535}, {"*cP", 0, 5},
    {"*cQ", 0, 5}, {"*cT", 0, 0}, {"*cW", 0}, {"*cX"}, {"*cY"},
    {"*lO", 0, 255}, {"*lR", 0, 1}, {"*pR", 0, 1}, {"*pX"}, {"*pY"},
    {"*rA", 0, 1}, {"*rC"}, {"*rF", 0, 3}, {"*rS", 0}, {"*rT", 0}, {"*tR", 75, 1200},
    {"*vN", 0, 1}, {"*vO", 0, 1}, {"*vT", 0, 4},
};
// clang-format on

// HP-GL/2

struct GlRule {
    std::string_view name;
    size_t least = 0;
    size_t most = 0;
    size_t group = 1;
};
constexpr size_t kMany = std::numeric_limits<size_t>::max();

// clang-format off
constexpr GlRule kGlCommands[] = {
    {"AA", 3, 4}, {"AC", 0, 2, 2}, {"BZ", 6, kMany, 6}, {"CF", 0, 2}, {"CI", 1, 2}, {"DF"}, {"DI", 0, 2, 2},
    {"DT", 0, 1}, {"EP"}, {"EW", 3, 4}, {"FP", 0, 1}, {"FT", 0, 3}, {"IN"}, {"IR", 0, 4, 2}, {"IW", 0, 4, 4},
    {"LA", 0, 6, 2}, {"LB"}, {"LT", 0, 3}, {"MC", 0, 2}, {"PA", 0, kMany, 2}, {"PD", 0, kMany, 2}, {"PE"},
    {"PM", 0, 1}, {"PR", 0, kMany, 2}, {"PU", 0, kMany, 2}, {"PW", 0, 2}, {"RA", 2, 2}, {"RR", 2, 2}, {"SC", 0, 7},
    {"SD", 0, 14, 2}, {"SP", 0, 1}, {"SV", 0, 3}, {"TR", 0, 1}, {"UL", 0, 21}, {"WG", 3, 4}, {"WU", 0, 1},
};
// clang-format on

// Base 64, least significant digit first, the last digit from a range of its own; the lowest bit is the sign.
i64 ReadEncodedNumber(Input& input) {
    i64 value = 0;
    for (int shift = 0; shift < 36; shift += 6) {
        const int byte = input.Peek();
        const bool isLast = byte >= 191 && byte <= 254;
        Require(isLast || (byte >= 63 && byte <= 126), "an encoded number that does not end");
        input.Take(1);
        value += i64{byte - (isLast ? 191 : 63)} << shift;
        if (isLast) return value % 2 ? -(value / 2) : value / 2;
    }
    throw Malformed{"an encoded number that is too long"};
}

void ReadEncodedPoints(Input& input, bool mayStayOpen, StreamItem& item) {
    while (!input.Accept(";") && !(mayStayOpen && input.AtEnd())) {
        Require(!input.AtEnd() && input.Peek() != kEscape, "PE is not closed");
        PenStep step;
        step.penUp = input.Accept("<");
        step.absolute = input.Accept("=");
        step.x = ReadEncodedNumber(input);
        step.y = ReadEncodedNumber(input);
        item.steps.push_back(step);
    }
}

void ReadLabel(Input& input, char terminator, StreamItem& item) {
    const size_t end = input.rest.find_first_of(std::string{terminator, kEscape});
    Require(end != std::string_view::npos && input.rest[end] == terminator, "a label that does not end");
    item.text = input.Take(end);
    input.Take(1);
}

void ReadGlNumbers(Input& input, StreamItem& item) {
    input.TakeAnyOf(" ");
    for (auto number = ReadNumber(input); number;) {
        item.numbers.push_back(*number);
        if (!input.Accept(",")) break;
        number = ReadNumber(input);
        Require(number.has_value(), "a parameter that is no number");
    }
}

}  // namespace

StreamItem ReadPjlLine(Input& input) {
    const size_t end = input.rest.find('\n');
    Require(end != std::string_view::npos, "a PJL line that does not end");
    Input line{input.Take(end)};
    input.Take(1);
    if (line.rest.ends_with('\r')) line.rest.remove_suffix(1);

    StreamItem item;
    item.kind = ItemKind::PjlLine;
    Require(line.Accept("@PJL "), "a PJL line without a command");
    item.name = line.TakeAnyOf(kCapitals);
    Require(Holds(kPjlCommands, item.name), "unknown command " + item.name);
    if (line.Accept(" ")) item.name += " " + std::string(line.TakeAnyOf(kNameCharacters));
    line.TakeAnyOf(" ");
    Require(!item.name.ends_with(' ') && line.Accept("="), "a PJL line without a variable and its value");
    const bool isFreeText = Holds(kPjlFreeTexts, item.name);
    const bool isBoxName = Holds(kPjlBoxNames, item.name);
    const bool hasEscapes = Holds(kPjlEscapedValues, item.name);
    // In a value that runs to the end of the line, and in one that the printer unescapes, a tab or another control
    // byte is a letter; a carriage return could still end the line, and ESC start the universal exit.
    if (isFreeText || isBoxName || hasEscapes) {
        Require(line.rest.find_first_of("\r\x1B") == std::string_view::npos, "a line end or ESC in a PJL value");
    } else {
        Require(!HasControlByte(line.rest), "a control byte in a PJL line");
    }
    if (!isFreeText && !isBoxName && line.Accept("\"")) {
        item.text = ReadPjlQuoted(line, hasEscapes);
        return item;
    }
    item.text = Trimmed(line.rest);
    // The printer reads a line up to its line feed, so a host's text or a box name may word anything within it.
    if (isFreeText || isBoxName) return item;
    Require(item.text.find('"') == std::string::npos, "an unbalanced quote");
    Require(item.text.find("@PJL ") == std::string::npos, "a PJL line that runs into the next");
    return item;
}

StreamItem ReadBlockCommand(Input& input) {
    StreamItem item;
    item.kind = ItemKind::BlockCommand;
    item.name = input.TakeAnyOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ_");
    Require(item.name.size() == 3 || item.name.size() == 4, "no command in an open block");
    const std::string_view start = input.rest;
    if (item.name == "CMNT") {
        Require(!HasControlByte(input.Take(input.rest.find(';'))), "a control byte in a comment");
    } else if (input.TakeAnyOf(" \t"); input.Peek() != ';') {
        do {
            input.TakeAnyOf(" \t");
            ReadBlockParameter(input, item);
        } while (input.Accept(","));
    }
    item.text = Trimmed(start.substr(0, start.size() - input.rest.size()));
    Require(input.Accept(";"), "an unbalanced quote or a command that does not end");
    if (item.name == "EXIT") item.kind = ItemKind::BlockEnd;
    return item;
}

bool ReadEscapeParameter(Input& input, std::string_view group, StreamItem& item) {
    item.kind = ItemKind::Escape;
    item.hasSign = input.Peek() == '+' || input.Peek() == '-';
    const std::string_view start = input.rest;
    const auto number = ReadNumber(input);
    if (number) item.numbers.push_back(*number);
    // "@" to "^" end an escape and "`" to "~" continue it; "_" is neither.
    const int letter = input.Peek();
    const bool goesOn = letter >= '`' && letter <= '~';
    Require(goesOn || (letter >= '@' && letter <= '^'), "an escape that does not end");
    input.Take(1);

    if (group == "(" && letter != 'X') {
        Require(number && !goesOn, "a malformed symbol set");
        item.name = group;
        item.text = start.substr(0, start.size() - input.rest.size());
        return false;
    }
    item.name = std::string(group) + static_cast<char>(goesOn ? letter - 0x20 : letter);
    const EscapeRule& rule = RuleFor(kEscapes, item.name);
    Require(number.has_value() == (item.name != "*rC"), "a missing or misplaced number");
    Require(item.Number() >= rule.least && item.Number() <= rule.most, "a value out of range");
    if (item.name.ends_with('W')) {
        Require(*number <= static_cast<f64>(input.rest.size()), "less data than the count says");
        item.text = input.Take(static_cast<size_t>(*number));
    }
    return goesOn;
}

StreamItem ReadGlCommand(Input& input, char labelTerminator, bool mayStayOpen) {
    StreamItem item;
    item.kind = ItemKind::GlCommand;
    item.name = input.Take(2);
    const GlRule& rule = RuleFor(kGlCommands, item.name);
    if (item.name == "PE") {
        ReadEncodedPoints(input, mayStayOpen, item);
        return item;
    }
    if (item.name == "LB") {
        ReadLabel(input, labelTerminator, item);
    } else if (item.name == "DT" && input.Peek() != ';') {
        Require(input.Peek() > 0 && input.Peek() != '\n' && input.Peek() != kEscape, "no byte that can end a label");
        item.text = input.Take(1);
        if (input.Accept(",")) ReadGlNumbers(input, item);
    } else {
        ReadGlNumbers(input, item);
    }
    const size_t count = item.numbers.size();
    Require(count >= rule.least && count <= rule.most && count % rule.group == 0, "a wrong number of parameters");
    input.Accept(";");
    return item;
}

}  // namespace pcl5e::test::syntax
