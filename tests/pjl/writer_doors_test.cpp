// A host that gives one block at the current door and another at the first entry of its list: each writer reads the
// block that the host expects it to read.
#include <functional>

#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;

// Finds out which of two records a writer reads, by giving the current record and the list's first
// entry different contents. Each row of the table has a step that makes them differ, a writer to
// run and the text that only the right record can produce. The loop clears both records before
// each row, so the rows do not depend on the order in which they stand.
class WriterDoors : public IdentityTest {
protected:
    // The list entries start as copies of the current records; a case then makes them differ.
    MdBase& ListedModel() {
        // The copy is made at the first call. What a case writes to the current record before that
        // is in the entry too; what it writes later is not.
        return settings.modelListEntry ? *settings.modelListEntry : settings.modelListEntry.emplace(model);
    }
    JobSettings& ListedJob() {
        return settings.jobListEntry ? *settings.jobListEntry : settings.jobListEntry.emplace(job);
    }
};

TEST_F(WriterDoors, EachWriterReadsTheRecordThatTheHostNamesForIt) {
    // The functions run in the loop and not while the table is built, so they work on freshly
    // cleared records.
    struct Case {
        const char* what;
        std::function<void()> differ;
        std::function<std::string()> write;
        std::string expected;
    };
    const Case cases[] = {
        {"the job lines leave out a variant that has none by the model list",
         [this] { ListedModel().dwModelFlags3 = 14U << 7; }, [this] { return Sent(&CPDLInit::SendPJL_EOJ); }, ""},
        {"the job's name comes from the job list",
         [this] {
             JobSettings& listed = ListedJob();
             listed.dwJobNameFlags = 1;
             listed.bNoDateStamp = 1;
             StoreText(listed.szCustomJobName, "Listed");
         },
         [this] { return Sent(&CPDLInit::SendPJL_EOJ); }, "@PJL EOJ NAME=\"Listed\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n"},
        {"the user name follows the model list's source",
         [this] {
             ListedModel().dwModelFlags4 = 1U << 19;
             host.machineTexts[kLogonNameValue] = "bob";
         },
         [this] { return Sent(&CPDLInit::SendPJL_SETUSERNAME); }, QuotedLine("USERNAME", "bob")},
        {"the operator message is the job list's",
         [this] {
             StoreText(job.szOperatorMsg, "Current");
             StoreText(ListedJob().szOperatorMsg, "Listed");
         },
         [this] { return Sent(&CPDLInit::SendPJL_OPMSG); }, "@PJL OPMSG DISPLAY=\"Listed\"\r\n"},
        {"rotated collation is asked by the job list, for a finisher of the model list",
         [this] {
             ListedModel().dwModelFlags4 = 1;
             ListedJob().dwJobFlags = 1U << 6;
         },
         [this] { return Sent(&CPDLInit::SendPJL_SETKROTATEDCOLLATION); }, "@PJL SET KROTATEDCOLLATION=ON \r\n"},
        {"the output bin: the finisher by the model list, the face-down tray by the current model",
         [this] {
             SetOutput(16);
             job.wMailbox = 1U << 13;
             model.wOutputBinVariant = 3;
             ListedModel().dwModelFlags4 = 1;
             // The entry has just copied the 3, so it must be put back to 0. With the finisher
             // flag only in the entry and the 3 only in the current model, KTRAY3FACEDOWN needs
             // both to be read from the right place.
             ListedModel().wOutputBinVariant = 0;
         },
         [this] { return Sent(&CPDLInit::SendPJL_SETOUTBIN); }, "@PJL SET OUTBIN=KTRAY3FACEDOWN \r\n"},
        {"the older family's mailbox is the job list's",
         [this] {
             SetOutput(18);
             ListedJob().wMailbox = 1U << 12 | 2;
         },
         [this] { return Sent(&CPDLInit::SendPJL_SETMOUTBIN); }, "@PJL SET MOUTBIN=MAILBOXBIN3 \r\n"},
        {"the gloss is the job list's", [this] { ListedJob().wColorOptions = 1U << 5; },
         [this] { return Sent(&CPDLInit::SendColorLines); }, "@PJL SET KGLOSS=HIGH \r\n"},
        {"the newer finisher's staples are the current job's",
         [this] {
             SetOutput(4);
             settings.newFinisher = true;
             job.wStaple = 0x300 | 3;
             // The entry began as a copy with the staples in it; without this, either record would
             // give the expected line.
             ListedJob().wStaple = 0;
         },
         [this] { return Sent(&CPDLInit::SendFinishingLines); }, "@PJL SET STAPLEOPTION=TWO\r\n"},
        {"the print manager's id is the current job's",
         [this] {
             driver.bPrintManager = driver.bPrintManagerLogin = 1;
             StoreText(job.wszPrintMgrUserId, u"current");
             StoreText(ListedJob().wszPrintMgrUserId, u"listed");
         },
         [this] { return Sent(&CPDLInit::SendPJL_SETZVPM2); }, QuotedLine("KLOGINID", "current")},
    };
    // Nothing uses it by name; it has to be alive while the row with the print manager's id runs.
    const FakePrintManager manager;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Drops the entries, so that the next call of ListedModel or ListedJob copies the cleared
        // records and not those of the row before.
        settings.modelListEntry.reset();
        settings.jobListEntry.reset();
        job = {};
        model = {};
        settings.outputOption.reset();
        settings.newFinisher = false;
        // Besides the records, only these two switches are put back. A new row that changes other
        // driver fields or host texts has to reckon with them in later rows.
        driver.bPrintManager = driver.bPrintManagerLogin = 0;
        each.differ();
        const std::string sent = each.write();
        // An empty substring is found in any text, so a row that expects silence needs an exact
        // comparison.
        if (each.expected.empty()) {
            EXPECT_EQ(sent, "");
        } else {
            EXPECT_THAT(sent, HasSubstr(each.expected));
        }
    }
}

}  // namespace
}  // namespace pcl5e::test
