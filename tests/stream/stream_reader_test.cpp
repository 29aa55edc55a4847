// The stream reader judges every other test, so it is itself checked against streams written by hand.
#include "tests/harness/stream_reader.h"

#include <gmock/gmock.h>

#include "tests/harness/readable.h"

namespace pcl5e::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(StreamReader, AccountsForEveryByteOfAJob) {
    // The job passes through each language and back. It holds bytes that look like something else:
    // a semicolon in a quoted text, a backslash before a closing quote, and ESC, form feed and
    // zero inside three bytes of raster data.
    const std::string job =
        "!R!SEM6;EXIT;\33%-12345X@PJL JOB NAME=\"C:\\\"\r\n@PJL SET KLOGINPWD=\"a\\\"b\"\r\n@PJL SET MBOX=\"a\"b\r\n"
        "@PJL SET SCALING=100%\n"
        "@PJL ENTER LANGUAGE=PCL \r\n\33E!R!SCSZ 8.50,11.00,i;TEXT \"a;b\";EXIT;\33&l2x1O\33(19U\33*p-5x7YHi"
        "\33*r1A\33*b0m3W\33\f\0\33*rc9T\33%1BIN;SP1PW0.500000,1;\33%1A!R! CMNT Page=0,1; EXIT;\n\f\33%-12345X"s;
    const Stream stream = ReadJob(job);
    ASSERT_EQ(stream.error, "");
    // A combined escape yields one item for each of its commands: &l2x1O gives &lX and &lO.
    EXPECT_THAT(stream.Names(), ElementsAre("!R!", "SEM", "EXIT", "UEL", "JOB NAME", "SET KLOGINPWD", "SET MBOX",
                                            "SET SCALING", "ENTER LANGUAGE", "E", "!R!", "SCSZ", "TEXT", "EXIT", "&lX",
                                            "&lO", "(", "*pX", "*pY", "text", "*rA", "*bM", "*bW", "*rC", "*rT", "%B",
                                            "IN", "SP", "PW", "%A", "!R!", "CMNT", "EXIT", "FF", "UEL"));
    std::string joined;
    // The items must lie end to end from offset 0, so no byte is lost, repeated or put in the
    // wrong item.
    for (const StreamItem& item : stream.items) {
        EXPECT_EQ(item.offset, joined.size());
        joined += item.bytes;
    }
    EXPECT_EQ(joined, job);
    // A quote has three readings. In a job name the backslash is an ordinary letter, in a password
    // it escapes the quote after it, and a box name is taken as it stands, quotes included.
    EXPECT_EQ(stream.First("JOB NAME")->text, "C:\\");
    EXPECT_EQ(stream.First("SET KLOGINPWD")->text, "a\"b");
    EXPECT_EQ(stream.First("SET MBOX")->text, "\"a\"b");
    EXPECT_THAT(stream.First("SCSZ")->parameters, ElementsAre("8.50", "11.00", "i"));
    EXPECT_EQ(stream.First("CMNT")->text, "Page=0,1");
    EXPECT_EQ(stream.First("(")->text, "19U");
    EXPECT_EQ(stream.First("*bW")->text, "\33\f\0"s);
    EXPECT_THAT(stream.Values("*pX"), ElementsAre(-5));
    EXPECT_THAT(stream.First("PW")->numbers, ElementsAre(0.5, 1));
}

TEST(StreamReader, DecodesEncodedPoints) {
    // The digits are base 64 with the lowest first; a byte from 0xBF up ends its number. The
    // lowest bit is the sign, the rest the value: 47 C2 is 8 + 3 * 64 = 200, thus 100, and C2
    // alone is 3, thus -1.
    const Stream stream = ReadFragment("PE<=\x47\xC2\x3F\x55\xC1\xC2\xBF", Language::HpGl2);
    ASSERT_EQ(stream.error, "");
    // The flags before a pair hold for that pair alone, so the second step has neither.
    EXPECT_THAT(stream.items[0].steps, ElementsAre(PenStep{100, 4800, true, true}, PenStep{-1, 0, false, false}));
}

TEST(StreamReader, EndsALabelWithTheTerminatorInForce) {
    // DT0 makes the digit 0 the terminator, so the next label keeps its \3. That survives leaving
    // HP-GL/2 and entering it again, and ends label c; IN restores \3, so the last label keeps its
    // 0. The octal escape needs all three digits before a literal 0.
    const Stream stream = ReadFragment("\33%1BLBa0\3DT0LBb\0030;\33%1A\33%1BLBc0IN;LBd0\3");
    ASSERT_EQ(stream.error, "");
    std::vector<std::string> labels;
    for (const StreamItem& label : stream.All("LB")) labels.push_back(label.text);
    EXPECT_THAT(labels, ElementsAre("a0", "b\3", "c", "d0"));
}

TEST(StreamReader, SplitsTextByTheParsingMethod) {
    // Under method 38 the first ! is the second byte of 0x8021, so the !R! that seems to follow
    // opens no block. Under method 31, 88 9F is a pair while B1 stands alone.
    const Stream stream = ReadFragment("\x80!\33&t38P\x80!R!\33&t31P\x88\x9F\xB1");
    ASSERT_EQ(stream.error, "");
    const auto texts = stream.All(ItemKind::Text);
    EXPECT_THAT(texts.at(0).codes, ElementsAre(0x80, '!'));
    EXPECT_THAT(texts.at(1).codes, ElementsAre(0x8021, 'R', '!'));
    EXPECT_THAT(texts.at(2).codes, ElementsAre(0x889F, 0xB1));
}

TEST(StreamReader, RefusesAMalformedJobWithOffsetAndReason) {
    // Each reason is only part of the expected message, so an offset is checked just where a row
    // gives one. Offsets count from 0: the second command starts at 5, after the five bytes of the
    // first, and the surplus b is at 11. For a bad PJL line the offset is that of its start, 9,
    // right after the nine bytes of the UEL.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\33*r1A\33*b9Wab\33*rC", "offset 5: less data"},
        {"\33*r1A\33*b1Wab\33*rC", "offset 11: more data"},
        {"\33*r1A\33*b1Wa\33*p0X", "raster graphic that is not ended"},
        {"\33*b1Wa", "row outside"},
        {"\33&l1", "escape that does not end"},
        {"\33&l1x", "escape that does not end"},
        {"\33&l1!R!STM0;EXIT;X", "escape that does not end"},
        {"\33(8_\33&l1X", "escape that does not end"},
        {"\33&l4O", "out of range"},
        {"\33&z1Q", "unknown command &zQ"},
        {"\33(sinfH", "unknown command"},
        {"\33&t38P\x80\33*p0X", "second byte"},
        {"\33%-12345X@PJL JOB NAME=\"a\"b\"\r\n", "offset 9: an unbalanced quote"},
        {"\33%-12345X@PJL SET KLOGINID=\"a\\\"\r\n", "unbalanced quote"},
        {"\33%-12345X@PJL JOB NAME=\"a\tb\"\r\n", "control byte"},
        {"\33%-12345X@PJL SET MBOX=a\nb\r\n", "text among the PJL lines"},
        {"\33%-12345X@PJL SET MBOX=a\rb\r\n", "line end or ESC"},
        {"\33%-12345X@PJL SET OSVERSION=a\33%-12345X\n", "line end or ESC"},
        {"\33%-12345X@PJL SET RET=O\tN \r\n", "control byte"},
        {"\33%-12345X@PJL SET KLOGINPWD=\"a\33E\"\r\n", "line end or ESC"},
        {"\33%-12345X@PJL SET RESOLUTION=@PJL SET RET=ON\r\n", "runs into the next"},
        {"\33%-12345X@PJL SET RET=ON", "does not end"},
        {"\33E@PJL SET RET=ON\r\n", "outside the job's header"},
        {"!R!STM0;", "block that is not closed"},
        {"!R!STM0;!R!RES;EXIT;EXIT;", "block that is not closed"},
        {"!R!STM0;\33E", "no command"},
        {"!R!SATU nan;EXIT;", "no number"},
        {"!R!TEXT \"a\"b\";EXIT;", "unbalanced quote"},
        {"!R!TEXT \"a\33Eb\";EXIT;", "an ESC in a quoted text"},
        {"!R! CMNT Paper=a;b; EXIT;", "no command"},
        {"\33%1BSC0,inf,0,1,2;\33%1A", "no number"},
        {"\33%1BPA1;\33%1A", "wrong number of parameters"},
        {"\33%1BPE\xBF;\33%1A", "number that does not end"},
        {"\33%1BPE\xBF\xBF\33%1A", "PE is not closed"},
        {"\33%1BDT0LBa\3PA1,1;\33%1A0", "label that does not end"},
        {"\33%1B\33*p0X", "inside HP-GL/2"},
        {"\33%1BSP1;\f", "unknown command"},
        {"\33%1BSP1;", "ends in HP-GL/2"},
    };
    // A failure names the job in readable form, as most rows hold control bytes.
    for (const auto& [job, reason] : cases) EXPECT_THAT(ReadJob(job).error, HasSubstr(reason)) << Readable(job);
}

// A quoted VERBALINE text ends only at its closing quote, so a tab or a line end in it is one of its letters.
TEST(StreamReader, TakesEveryByteButEscInsideAQuotedVerbalineText) {
    // The line end and the tab do not split the text, so the block still has three items, and the
    // parameter comes without its quotes.
    const Stream stream = ReadFragment("!R!TEXT \"a\tb\r\nc\x02\";EXIT;");
    ASSERT_EQ(stream.error, "");
    EXPECT_THAT(stream.Names(), ElementsAre("!R!", "TEXT", "EXIT"));
    EXPECT_THAT(stream.items[1].parameters, ElementsAre("a\tb\r\nc\x02"));
}

TEST(StreamReader, TakesAHostsTextAsTheRestOfItsSystemInformationLine) {
    // The value looks like a second PJL command with an open quote, but this variable takes the
    // rest of its line as text. Hence two items and not three, and no complaint about the quote.
    const Stream stream =
        ReadFragment("@PJL SET PAGEORIENTATION=@PJL RDYMSG DISPLAY=\"a\n@PJL SET PRINTSIZE=\"b\" c\n");
    ASSERT_EQ(stream.error, "");
    EXPECT_THAT(stream.Names(), ElementsAre("SET PAGEORIENTATION", "SET PRINTSIZE"));
    EXPECT_EQ(stream.items[0].text, "@PJL RDYMSG DISPLAY=\"a");
    EXPECT_EQ(stream.items[1].text, "\"b\" c");
    // A tab or another control byte is one of its letters, as in a box name or an escaped credential.
    const Stream tabs =
        ReadFragment("@PJL SET OSVERSION=a\tb\x7\n@PJL SET MBOX=\tc\x1F\r\n@PJL SET KLOGINPWD=\"d\te\"\r\n");
    ASSERT_EQ(tabs.error, "");
    EXPECT_EQ(tabs.items[0].text, "a\tb\x7");
    // The tab right after the equals sign is dropped, while the control byte at the end is kept.
    EXPECT_EQ(tabs.items[1].text, "c\x1F");
    EXPECT_EQ(tabs.items[2].text, "d\te");
    // The module words the other lines itself: there such a value is a line that lost its end.
    EXPECT_THAT(ReadFragment("@PJL SET PAGEROTATED=@PJL SET PAGESPERSHEET=1\n").error, HasSubstr("runs into the next"));
}

}  // namespace
}  // namespace pcl5e::test
