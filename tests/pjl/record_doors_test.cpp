// A host that keeps the current job settings and model data apart from the first entries of its lists: each writer of
// the header gets the bytes of the record that it asks for, and the other record changes nothing.
#include <gmock/gmock.h>

#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The model list's entry and the job-record list's block, blank until a test fills them.
MdBase& ListModel(LineRig& r) {
    return r.settings.modelListEntry ? *r.settings.modelListEntry : r.settings.modelListEntry.emplace();
}

JobSettings& ListJob(LineRig& r) {
    return r.settings.jobListEntry ? *r.settings.jobListEntry : r.settings.jobListEntry.emplace();
}

TEST(RecordDoors, TheHeadersChooseTheirLinesByTheModelListsEntry) {
    const auto header = [](LineRig& r) { return r.Lines(&CPDLInit::SendPJLJobHeader); };
    LineRig r;
    r.job.dwJobFlags = 2U << 20;
    r.driver.dwDeviceOptions = Mask(2);
    ListModel(r).wEcoLevels = 1;
    ListModel(r).dwModelFlags5 = Mask(12);
    EXPECT_THAT(header(r), HasSubstr("ECONOMODE=ON \r\nKECOPRNLEVEL=2 \r\n"));
    EXPECT_THAT(header(r), HasSubstr("KJOBSPOOLPRINT="));

    // The current model data alone brings none of them.
    std::swap(r.model, ListModel(r));
    r.model.wColorDepthMode = 2;
    EXPECT_THAT(header(r), HasSubstr("ECONOMODE=ON \r\n"));
    EXPECT_THAT(header(r), Not(HasSubstr("KECOPRNLEVEL")));
    EXPECT_THAT(header(r), Not(HasSubstr("KJOBSPOOLPRINT")));
    EXPECT_THAT(header(r), Not(HasSubstr("KRESOLUTIONCONVERSION")));
    EXPECT_THAT(r.Lines(&CPDLInit::SendPJLJobHeaderLegacy), Not(HasSubstr("KRESOLUTIONCONVERSION")));
}

// The quoted form asks the model list, the unquoted one the current model data.
TEST(RecordDoors, TheTwoAccountingFormsAskForTheModelThroughTheirOwnDoors) {
    const auto lines = [](LineRig& r) {
        return r.Lines(&CPDLInit::SendPJL_SETKJOBMANAGERCODE) + r.Lines(&CPDLInit::SendPJL_SETMJOBMANAGERCODE);
    };
    LineRig r;
    r.driver.dwJobOptions = Mask(2);
    StoreText(r.driver.szAccountCode, "1234");
    ListModel(r).dwModelFlags0 = r.model.dwModelFlags0 = Mask(12);
    ListModel(r).dwModelFlags2 = Mask(26);
    EXPECT_EQ(lines(r), "KJOBMANAGERCODE=\"1234\"\r\nMJOBMANAGERCODE=1234\r\n");
    ListModel(r).dwModelFlags2 = 0;
    r.model.dwModelFlags2 = Mask(26);
    EXPECT_EQ(lines(r), "");
}

TEST(RecordDoors, TheCommentsDescribeTheJobRecordListsBlockAndCorrectIt) {
    LineRig r;
    r.driver.dwJobOptions = Mask(6, 7);
    r.job.wDuplex = Mask(0);
    r.model.dwModelFlags0 = Mask(16);
    JobSettings& listed = ListJob(r);
    listed.wPagesPerSheet = 4;
    listed.wCopies = 3;
    listed.wDuplex = Mask(0);
    ListModel(r).dwModelInfo = 4U << 26;
    EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_COMMENTOVRA), "@PJL COMMENT=\"OVRA:UP 4; COPY 3;\"\r\n");
    EXPECT_EQ(Only(r.Lines(&CPDLInit::SendJobComments), {"@PJL COMMENT=\"INFO"}),
              "@PJL COMMENT=\"INFO:NUP 4; DUPLEX OFF; COPY 3; COLORMODE MONO; IPADDRESS <0.0.0.0>;\"\r\n");
    // The model list's entry has no duplex unit and takes colour in the header; the job may not print in colour.
    EXPECT_EQ(listed.wDuplex, 0);
    EXPECT_EQ(listed.wColorMode, 2);
    EXPECT_EQ(r.job.wDuplex, Mask(0));
    EXPECT_EQ(r.job.wColorMode, 0);

    // Whether the copies are collated, and whether the printer does it, come from the same two records.
    r.driver.dwDeviceOptions = Mask(12);
    listed.dwJobFlags = Mask(7);
    ListModel(r).dwModelFlags2 = Mask(18);
    EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_COMMENTOVRA), "@PJL COMMENT=\"OVRA:UP 4; QTY 3;\"\r\n");
}

TEST(RecordDoors, TheFoldTheUserBoxAndTheLoginReadTheListDoors) {
    const struct {
        void (*setUp)(JobSettings& job, MdBase& model);
        std::string (*lines)(LineRig& r);
        const char* line;
    } cases[] = {
        {[](JobSettings& job, MdBase&) { job.dwBookletFold = Mask(1); },
         [](LineRig& r) { return r.Lines(&CPDLInit::SendPJL_SETKBOOKLET); }, "KBOOKLETFOLD =THREE-SCROLL \r\n"},
        {[](JobSettings& job, MdBase&) { job.dwJobStorage = Mask(20) | 10; },
         [](LineRig& r) { return r.Lines(&CPDLInit::SendPJL_SETUSERBOX); }, "HOLD=KUSERBOX\r\n"},
        {[](JobSettings&, MdBase& model) { model.wLoginIdAlt = 1; },
         [](LineRig& r) { return r.Lines(&CPDLInit::SendPJL_SETKLOGIN); }, "KLOGINID=\"alt\"\r\n"},
    };
    for (const auto& c : cases) {
        for (const bool listed : {true, false}) {
            LineRig r;
            r.driver.dwDeviceOptions = Mask(1);
            r.driver.bUserLogin = 1;
            StoreText(r.driver.szLoginIdAlt, "alt");
            ListJob(r);
            ListModel(r);
            c.setUp(listed ? ListJob(r) : r.job, listed ? ListModel(r) : r.model);
            const std::string lines = c.lines(r);
            if (listed) {
                EXPECT_THAT(lines, HasSubstr(c.line)) << &c - cases;
            } else {
                EXPECT_THAT(lines, Not(HasSubstr(c.line))) << &c - cases;
            }
        }
    }
}

}  // namespace
}  // namespace pcl5e::test
