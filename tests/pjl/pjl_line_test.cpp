// The forms of a PJL line, and that no text gets out of one.
#include "pjl/pjl_line.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "standin/device.h"
#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/readable.h"

namespace pcl5e::test {
namespace {

using namespace std::string_view_literals;

// Only implicit conversion is ruled out here, which is what would let text made at run time slip
// in where a PjlLiteral is asked for.
static_assert(!std::is_convertible_v<std::string, PjlLiteral> && !std::is_convertible_v<std::string_view, PjlLiteral>);

class PjlLine : public testing::Test {
protected:
    // Taking the output also empties it, so each expectation sees just what was written since the
    // last call.
    std::string Sent() { return Readable(std::exchange(device.output, {})); }

    void WriteEveryTestedForm(std::string_view text) {
        pjl.Set("A", text);
        pjl.Quoted("B", text);
        pjl.Command("C D", text);
        pjl.QuotedCommand("E F", text);
        pjl.Comment("G:", text, ";");
    }

    standin::Device device;
    // The writer is built on the device, so the device has to be declared before it.
    PjlWriter pjl{device};
};

TEST_F(PjlLine, EachFormHasItsOwnEnd) {
    pjl.Uel();
    pjl.Set("A", -12);
    pjl.Set("B", 0, PjlEnd::CrLf);
    pjl.Switch("C", true);
    pjl.Switch("D", false, PjlEnd::Lf);
    EXPECT_EQ(Sent(), "<ESC>%-12345X@PJL SET A=-12 \r\n@PJL SET B=0\r\n@PJL SET C=ON \r\n@PJL SET D=OFF\n");

    // The sv suffix carries the text past its NUL. The writer stops at the NUL, so the quote
    // behind it is not seen; otherwise the text would be sent empty. The backslash, 7F and FF go
    // out unchanged.
    WriteEveryTestedForm("x \\\x7F\xFF\0\"unsent"sv);
    EXPECT_EQ(Sent(),
              "@PJL SET A=x \\<7F><FF> \r\n"
              "@PJL SET B=\"x \\<7F><FF>\"\r\n"
              "@PJL C D=x \\<7F><FF> \r\n"
              "@PJL E F=\"x \\<7F><FF>\"\r\n"
              "@PJL COMMENT=\"G:x \\<7F><FF>;\"\r\n");
}

TEST_F(PjlLine, TextThatCouldLeaveItsLineIsSentEmpty) {
    // One bad character empties the whole text, not just its own place, but the line itself is
    // still sent with its usual end.
    for (const char* text : {"a\"b", "a\r\n@PJL SET X=1", "\x1B%-12345X", "a\tb", "\x01", "a\x1F"}) {
        WriteEveryTestedForm(text);
        EXPECT_EQ(Sent(), "@PJL SET A= \r\n@PJL SET B=\"\"\r\n@PJL C D= \r\n@PJL E F=\"\"\r\n@PJL COMMENT=\"G:;\"\r\n")
            << Readable(text);
    }
}

TEST_F(PjlLine, CredentialsAreEscapedButNeverCutInsideAnEscapeOrACharacter) {
    // The limit counts bytes after escaping. In ab"c the escaped quote takes two, so a limit of 4
    // just holds it, while 3 stops at ab and does not go on to the c. A line end or ESC empties
    // the text even beyond the cut, as in abcd with a limit of 2.
    const struct {
        std::string_view text;
        size_t maxBytes;
        std::string sent;
    } cases[] = {
        {R"(a"b\c)", 99, R"(a\"b\\c)"},
        {R"(ab"c)", 4, R"(ab\")"},
        {R"(ab"c)", 3, "ab"},
        {R"(ab\c)", 3, "ab"},
        {"ab\ncd", 99, ""},
        {"abcd\n", 2, ""},
        {"a\rb", 99, ""},
        {"a\x1B"
         "E",
         99, ""},
        {"a\tb\x01", 99, "a\tb\x01"},
        {"a\xC3\xA9", 2, "a"},
        {"a\xE2\x82\xAC", 3, "a"},
    };
    for (const auto& c : cases) {
        pjl.Escaped("A", c.text, c.maxBytes);
        EXPECT_EQ(Sent(), Readable("@PJL SET A=\"" + c.sent + "\"\r\n")) << Readable(c.text);
    }

    // The second byte of a double-byte character is escaped with it, as the printer reads bytes.
    Machine().ansiCodePage = 932;
    // In code page 932 the bytes 95 5C are one character. With its second byte escaped it takes
    // three bytes, so after the a it needs a limit of 4, and at 3 it is dropped whole.
    pjl.Escaped("A", "a\x95\\", 3);
    EXPECT_EQ(Sent(), "@PJL SET A=\"a\"\r\n");
    pjl.Escaped("A", "a\x95\\", 4);
    EXPECT_EQ(Sent(), "@PJL SET A=\"a<95>\\\\\"\r\n");
}

TEST_F(PjlLine, TextWithItsOwnEndGetsExactlyOne) {
    // The text is cut at its first CR or LF. A cut at a CR ends the line with CR LF, and one at an
    // LF, or a text without an end, with LF. An ESC empties the text but leaves the LF.
    const std::pair<const char*, std::string> cases[] = {
        {"", "\n"},
        {"a", "a\n"},
        {"a\n", "a\n"},
        {"a\r\n", "a\r\n"},
        {"a\n@PJL SET X=1\n", "a\n"},
        {"a\r@PJL SET X=1\n", "a\r\n"},
        {"\"a b\"\n", "\"a b\"\n"},
        {"8.5\" wide\n", "8.5\" wide\n"},
        {"a\x1B%-12345X\n", "\n"},
        {"a\tb\x01\x1F\f\n", "a<09>b<01><1F><FORMFEED>\n"},
    };
    for (const auto& [text, sent] : cases) {
        pjl.SetWithOwnEnd("A", text);
        EXPECT_EQ(Sent(), "@PJL SET A=" + sent) << Readable(text);
    }
}

// A printer takes a box name as it stands up to the line's end: only a line end or ESC could leave it.
TEST_F(PjlLine, AnUnquotedTextIsSentEmptyOnlyForALineEndOrEsc) {
    const std::pair<const char*, std::string> cases[] = {
        {"a\"b c", "a\"b c"}, {"a\tb", "a<09>b"}, {"\x01\x1F\f\x7F", "<01><1F><FORMFEED><7F>"},
        {"a\r", ""},          {"\nb", ""},        {"a\x1B%-12345X", ""},
    };
    // A line end empties the text even as its last character, where SetWithOwnEnd would keep what
    // stands before it.
    for (const auto& [text, sent] : cases) {
        pjl.SetUnquoted("A", text, PjlEnd::CrLf);
        EXPECT_EQ(Sent(), "@PJL SET A=" + sent + "\r\n") << Readable(text);
    }
}

}  // namespace
}  // namespace pcl5e::test
