// The page comments, the totals and the print manager's comments.
#include "module/accounting.h"

#include <gmock/gmock.h>

#include "tests/harness/test_job.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Runs a whole document and takes everything it wrote; zero pages only start and end it. The job
// keeps its state, so a second call shows what one document leaves to the next.
std::string PrintPages(TestJob& job, int pages) {
    job.StartDoc();
    for (int page = 0; page < pages; ++page) {
        job.StartPage();
        job.EndPage();
    }
    job.EndDoc();
    return job.TakeReadable();
}

// The comments need both flags. Comments() asks for them directly, with no document around them.
struct PrintManagerJob : TestJob {
    PrintManagerJob() { settings.driver.bPrintManager = settings.driver.bPrintManagerLogin = 1; }

    std::string Comments() {
        SendAccountingComments(host);
        return TakeReadable();
    }
};

TEST(PageAccounting, CommentsEachSheetAndTotalsThemTimesTheCopies) {
    const std::string sheet = "!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=0,3; EXIT;<FORMFEED>";
    for (const bool copiesFromDevMode : {false, true}) {
        TestJob job;
        // Either setting turns the comments on, and the choice decides the copy count for the
        // total: 2 sheets times dmCopies 3 make 6, or times wCopies 5 make 10. The Page comment
        // shows dmCopies in both cases.
        job.settings.driver.dwJobOptions = copiesFromDevMode ? 1U << 6 | 2U << 8 : 0;
        job.settings.model.dwModelFlags4 = copiesFromDevMode ? 0 : 1U << 22;
        job.settings.devMode.dmCopies = 3;
        job.settings.job.wCopies = 5;
        EXPECT_THAT(PrintPages(job, 2), HasSubstr(sheet + sheet + "!R! CMNT Color=0, Mono=" +
                                                  (copiesFromDevMode ? "6" : "10") + "; EXIT;<ESC>%-12345X"));
    }
}

// The print manager bills by this line: a total past 2^31 is neither printed negative nor wrapped past 2^32.
TEST(PageAccounting, TotalsTheSheetsInFullHoweverManyCopiesTheyAreTimes) {
    TestJob job;
    job.settings.job.wCopies = 65535;
    // 40000 times 65535 would read -1673567296 as a signed number, and 70000 times 65535 would
    // wrap to 292482704.
    for (const auto& [sheets, total] : {std::pair{40000U, "2621400000"}, std::pair{70000U, "4587450000"}}) {
        SendPageTotals(job.host, sheets);
        EXPECT_EQ(job.TakeReadable(), std::string("!R! CMNT Color=0, Mono=") + total + "; EXIT;");
    }
}

TEST(PageAccounting, SendsNoPaperNameThatWouldEndItsCommentAfterNarrowing) {
    TestJob job;
    job.settings.model.dwModelFlags4 = 1U << 22;
    // The low byte of U+013B is a semicolon, so narrowed to bytes the name would read "A4; RES"
    // and close its comment early. It is left out whole.
    job.settings.strings[job.settings.papers[0].wPaperNameId] = u"A4\u013B RES";
    EXPECT_THAT(PrintPages(job, 1), HasSubstr("!R! CMNT PaperSize=; EXIT;"));
}

TEST(PageAccounting, IsOffWithoutVerbalineThoughTheSheetsMayBeCountedForTheHost) {
    TestJob job;
    job.settings.model.dwModelFlags4 = 1U << 22;
    // Bit 6 takes the comments away, while bit 0 with bReportPageCount still has 3 sheets times 2
    // copies reported.
    job.settings.model.dwModelFlags6 = 1U << 6 | 1;
    job.settings.driver.bReportPageCount = 1;
    job.settings.job.wCopies = 2;
    EXPECT_THAT(PrintPages(job, 3), Not(HasSubstr("!R!")));
    EXPECT_EQ(job.host.reportedPages, 6U);

    job.settings.job.bCarbonCopy = 1;
    job.settings.job.wCarbonCopies = 4;
    job.settings.job.CarbonCopyEntries[0].dwCopies = 1;
    job.settings.job.CarbonCopyEntries[15].dwCopies = 5;
    PrintPages(job, 1);
    EXPECT_EQ(job.host.reportedPages, 4U * 10);
}

// The switch lasts from one document of the object to the next, but never onto a model that would print the
// comments as text.
TEST(PageAccounting, StaysOnForTheNextDocumentUnlessItsModelLacksVerbaline) {
    TestJob job;
    job.settings.model.dwModelFlags4 = 1U << 22;
    EXPECT_THAT(PrintPages(job, 1), HasSubstr("!R! CMNT Page=0,1; EXIT;"));
    // The object itself remembers the switch, so the comments outlast the model flag. It takes bit
    // 6 below to silence them.
    job.settings.model.dwModelFlags4 = 0;
    EXPECT_THAT(PrintPages(job, 1), HasSubstr("!R! CMNT Page=0,1; EXIT;"));
    job.settings.model.dwModelFlags6 = 1U << 6;
    EXPECT_THAT(PrintPages(job, 1), Not(HasSubstr("CMNT")));
}

TEST(PageAccounting, CountsForTheModelAloneOnlyTheSheetsThatAPageEnds) {
    // Bit 0 ends the sheet with its page: 0b11 reports 1 sheet times 2 copies, 0b10 none. With the
    // comments on, an open sheet does count, as Mono=1 in DocumentEnd shows.
    for (const u32 pageFlags : {0b11U, 0b10U}) {
        TestJob job;
        job.settings.model.dwModelFlags6 = 1;
        job.settings.driver.bReportPageCount = 1;
        job.settings.job.wCopies = 2;
        job.host.pageInfo.dwPageFlags = pageFlags;
        EXPECT_THAT(PrintPages(job, 1), Not(HasSubstr("CMNT")));
        // A sheet left open goes out with the document's end, uncounted.
        EXPECT_EQ(job.host.reportedPages, pageFlags == 0b11U ? 2U : 0U);
    }
}

// The sheet left open, with the escape that its page still held, the print manager's comments, the totals, then the
// trailer with its last two blocks.
TEST(DocumentEnd, WritesItsPartsInOrder) {
    const std::string uel = "<ESC>%-12345X";
    PrintManagerJob job;
    job.settings.model.dwModelFlags4 = 1U << 22 | 1U << 28;
    job.settings.model.dwModelInfo = 1U << 20;
    job.host.pageInfo.dwPageFlags = 0b10;
    job.StartDoc();
    job.StartPage();
    job.EndPage();
    // Drops what the page wrote, so that the text taken below starts with EndDoc's own output.
    job.TakeReadable();
    job.EndDoc();

    const std::string end = job.TakeReadable();
    const std::string beforeTrailer =
        "<ESC>%1A<ESC>*v1N!R! CMNT PaperSize=A4; EXIT;!R! CMNT Page=0,1; EXIT;<FORMFEED>"
        "!R! CMNT Vnpm=:; EXIT;\n!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;!R! CMNT Duplex=SIMPLEX; EXIT;"
        "!R! CMNT Staple=OFF; EXIT;!R! CMNT Punch=OFF; EXIT;!R! CMNT Booklet=OFF; EXIT;"
        "!R! CMNT Color=0, Mono=1; EXIT;";
    EXPECT_THAT(end, StartsWith(beforeTrailer + uel + "@PJL EOJ "));
    EXPECT_THAT(end, testing::EndsWith("\r\n" + uel + "!R!RES;EXIT;!R!F_ON;EXIT;"));
    // One stands before the EOJ line and one before the last two blocks; a part that wrote its own
    // would make three.
    size_t uels = 0;
    for (size_t at = end.find(uel); at != std::string::npos; at = end.find(uel, at + 1)) ++uels;
    EXPECT_EQ(uels, 2U);
}

TEST(PrintManagerComments, DescribeAPlainJobEvenWithoutAPage) {
    PrintManagerJob job;
    EXPECT_EQ(PrintPages(job, 0),
              "!R! CMNT Vnpm=:; EXIT;\n!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;!R! CMNT Duplex=SIMPLEX; EXIT;"
              "!R! CMNT Staple=OFF; EXIT;!R! CMNT Punch=OFF; EXIT;!R! CMNT Booklet=OFF; EXIT;");
    // bPrintManager stays set, so one flag without the other sends nothing.
    job.settings.driver.bPrintManagerLogin = 0;
    EXPECT_EQ(PrintPages(job, 0), "");
}

TEST(PrintManagerComments, NameEachSetting) {
    using J = JobSettings;
    // Staples need 2 in the high byte, so 0x102 is OFF where 0x202 is UPPER_LEFT. Punching needs
    // bit 15: 0x8002 is TWO, 0x4002 OFF.
    const struct {
        u16 J::*field;
        u16 value;
        const char* comment;
    } cases[] = {
        {&J::wColorMode, 0, "Colormode=FULL_COLOR"},
        {&J::wColorMode, 2, "Colormode=BLACK_AND_WHITE"},
        {&J::wColorMode, 3, "Colormode=BLACK_AND_WHITE"},
        {&J::wColorMode, 5, "Colormode=FULL_COLOR"},
        {&J::wDuplex, 1, "Duplex=DUPLEX; EXIT;!R! CMNT Binding=LEFT_RIGHT"},
        {&J::wBinding, 3, "Duplex=DUPLEX; EXIT;!R! CMNT Binding=TOP"},
        {&J::wStaple, 0x102, "Staple=OFF"},
        {&J::wStaple, 0x201, "Staple=BOOKLET"},
        {&J::wStaple, 0x202, "Staple=UPPER_LEFT"},
        {&J::wStaple, 0x204, "Staple=UPPER_RIGHT"},
        {&J::wStaple, 0x207, "Staple=BOOKLET"},
        {&J::wStaple, 0x208, "Staple=LOWER_LEFT"},
        {&J::wStaple, 0x209, "Staple=LOWER_RIGHT"},
        {&J::wStaple, 0x20A, "Staple=OFF"},
        {&J::wPunch, 0x4002, "Punch=OFF"},
        {&J::wPunch, 0x8002, "Punch=TWO"},
        {&J::wPunch, 0xC003, "Punch=THREE"},
        {&J::wPunch, 0x8004, "Punch=FOUR"},
        {&J::wBooklet, 0x0001, "Booklet=LEFT_EDGE"},
        {&J::wBooklet, 0x8009, "Booklet=RIGHT_EDGE"},
        {&J::wBooklet, 0x4001, "Booklet=OFF"},
    };
    for (const auto& c : cases) {
        PrintManagerJob job;
        job.settings.model.dwModelInfo = 4U << 26;
        job.settings.job.wColorOptions = 1U << 6;
        job.settings.job.wDuplex = 0b10;
        // Comes last so that the case wins over the common settings. The wBinding case leans on
        // the duplex bits set above, as a simplex job sends no Binding comment.
        job.settings.job.*c.field = c.value;
        EXPECT_THAT(job.Comments(), HasSubstr(std::string("!R! CMNT ") + c.comment + "; EXIT;"));
    }
}

TEST(PrintManagerComments, LoseAHostileOrOverlongTextButNeverTheirCloser) {
    PrintManagerJob job;
    // The low byte of U+010A is a line feed, which would break the line, so the first text is
    // dropped whole and the second stays.
    StoreText(job.settings.driver.wszVnpmInfo1, u"a\u010Ab");
    StoreText(job.settings.driver.wszVnpmInfo2, u"server");
    EXPECT_THAT(job.Comments(), StartsWith("!R! CMNT Vnpm=:server; EXIT;\n"));

    std::ranges::fill(job.settings.driver.wszVnpmInfo1, u'x');
    // The comment is held to 259 characters: 14 up to the equals sign and 8 for the closer leave
    // 237. The first text uses them up, so the colon and the second text fall away.
    EXPECT_THAT(job.Comments(), StartsWith("!R! CMNT Vnpm=" + std::string(259 - 14 - 8, 'x') + "; EXIT;\n"));

    // The second text has 21 units before the next field, which is no part of it.
    job.settings.driver.wszVnpmInfo1[0] = 0;
    std::ranges::fill(job.settings.driver.wszVnpmInfo2, u'y');
    // These bytes are two letters z in UTF-16. The text before them has no terminator, so a read
    // that ran on would show them.
    job.settings.driver.nPrintMgrCredSource = 0x007A007A;
    EXPECT_THAT(job.Comments(), StartsWith("!R! CMNT Vnpm=:" + std::string(21, 'y') + "; EXIT;\n"));
}

}  // namespace
}  // namespace pcl5e::test
