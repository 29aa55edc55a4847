// Which plug-in hears of what, and when.
#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "standin/function_table.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {
namespace {

using standin::Bind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Puts fake plug-ins in a job's host list and checks which of them are called, in what order and
// with what arguments. PlugInJob owns the plug-ins and the log; a PlugIn answers the host through
// a function table and writes each call to the log under its index in the host's list. Empty items
// count in that index. Some tests run a whole document, others call NotifyFeaturePlugins or
// ForwardToPlugIn directly, but the plug-ins must be added first in both cases.
struct PlugInJob;

struct PlugIn : CApiHostPlugIn {
    // The base is initialised before the members, so the set is still whole when Table looks into
    // it and is moved only afterwards.
    PlugIn(PlugInJob& owner, std::set<u32> supported)
        : CApiHostPlugIn(Table(supported.contains(2))), job(owner), kinds(std::move(supported)) {}

    // Operation 7 receives different arguments for kind 2 than for the others, so one table cannot
    // serve both. A plug-in that has kind 2 always gets the forwarding form, whatever other kinds
    // it has.
    static const Operation* Table(bool takesForwardedCalls);
    void Note(const std::string& what);
    void NoteEvent(const char* form, u8 pdlSelect, JobSettings* settings, JobEvent event, u32 value);
    void Forwarded(PlugInKind kind, CApiPDL* pdl, CApiHostDevice* device, u32 arg, u64 a, u64 b, f32 c, u32 d, u64 e);

    PlugInJob& job;
    // The kinds to which the plug-in answers yes when the host asks through operation 6.
    const std::set<u32> kinds;
};

struct PlugInJob : TestJob {
    void Add(std::set<u32> kinds) { host.plugIns.push_back({&plugIns.emplace_back(*this, std::move(kinds)), {}}); }
    void AddEmptyItem() { host.plugIns.push_back({}); }

    // A deque, because the host's items keep pointers to these elements and growth at the end of a
    // deque does not move them. A vector would leave the earlier items dangling.
    std::deque<PlugIn> plugIns;
    std::vector<std::string> calls;
    // Runs in step with calls: the same index in both belongs to the same call.
    std::vector<std::string> streamAtCall;  // what the host had received when each call came
};

const HostObject::Operation* PlugIn::Table(bool takesForwardedCalls) {
    const auto tableWith = [](standin::BoundOperation run) {
        return standin::FunctionTable{
            Bind(6, [](PlugIn& self, PlugInKind kind) { return self.kinds.contains(static_cast<u32>(kind)); }),
            run,
            Bind(9, [](PlugIn& self, u8 pdl, JobSettings* s, JobEvent e, u32 v) { self.NoteEvent("", pdl, s, e, v); }),
            Bind(25,
                 [](PlugIn& self, u8 pdl, JobSettings* s, JobEvent e, u32 v) { self.NoteEvent("Ex", pdl, s, e, v); }),
        };
    };
    // Static, since the plug-ins keep pointers into the tables for as long as they live. Both
    // tables are built at the first call and shared by all plug-ins.
    static const auto forwarded = tableWith(Bind<&PlugIn::Forwarded>(7));
    static const auto feature = tableWith(Bind(7, [](PlugIn& self, CApiHostDevice* device) {
        self.Note(device == &self.job.host ? "run" : "run without the device");
        return true;
    }));
    return (takesForwardedCalls ? forwarded : feature).Operations();
}

void PlugIn::Note(const std::string& what) {
    const auto& items = job.host.plugIns;
    // Searches by address, so an empty item never matches but still moves the index of those
    // behind it.
    const auto item = std::find_if(items.begin(), items.end(), [&](const PlugInItem& i) { return i.pPlugIn == this; });
    job.calls.push_back(std::to_string(item - items.begin()) + ": " + what);
    job.streamAtCall.push_back(Readable(job.host.output));
}

void PlugIn::NoteEvent(const char* form, u8 pdlSelect, JobSettings* settings, JobEvent event, u32 value) {
    EXPECT_EQ(pdlSelect, job.settings.driver.bPdlSelect);
    EXPECT_EQ(settings, job.settings.missing.job ? nullptr : &job.settings.job);
    // The value is printed as signed, so that the job events, which carry 0xFFFFFFFF, read as -1.
    Note(std::string("event") + form + " " + std::to_string(static_cast<u32>(event)) + " " +
         std::to_string(static_cast<i32>(value)));
}

// The fixed arguments are checked here, and the six that the caller chooses go to the log as one
// tuple.
void PlugIn::Forwarded(PlugInKind kind, CApiPDL* pdl, CApiHostDevice* device, u32 arg, u64 a, u64 b, f32 c, u32 d,
                       u64 e) {
    EXPECT_EQ(std::tuple(static_cast<u32>(kind), pdl, device), std::tuple(2U, &job.pdl, &job.host));
    Note(testing::PrintToString(std::tuple(arg, a, b, c, d, e)));
}

// Event 4 comes once for each page with bit 0 set: pages 1, 3 and 4 end sheets 1, 2 and 3. Pages 2
// and 3 share sheet 2 and give a single event 3 although both have bit 1. Page 4 lacks bit 1, so
// sheet 3 has no event 3, and page 5 begins a sheet 4 that is never ended.
TEST(PlugIns, HearOfTheJobAndOfEachEjectedSheet) {
    PlugInJob job;
    job.settings.driver.bPdlSelect = 5;
    job.Add({1});
    // A plug-in that is alone in the list is told nothing, so a second item is needed even if it
    // is empty.
    job.AddEmptyItem();
    job.StartDoc();
    for (const u32 pageFlags : {0b11, 0b10, 0b11, 0b01, 0b10}) {
        job.host.pageInfo.dwPageFlags = pageFlags;
        job.StartPage();
        job.EndPage();
    }
    job.EndDoc();
    EXPECT_THAT(job.calls, ElementsAre("0: event 1 -1", "0: event 3 1", "0: event 4 1", "0: event 3 2", "0: event 4 2",
                                       "0: event 4 3", "0: event 3 4", "0: event 2 -1"));
}

// A plug-in that counts sheets or reads the job must find the bytes that it hears of already sent.
TEST(PlugIns, HearOfASheetAfterItsFormFeedAndOfTheDocumentAfterItsTrailer) {
    PlugInJob job;
    job.settings.model.dwModelInfo = 1U << 20;
    job.settings.model.dwModelFlags4 = 1U << 28;
    job.settings.keywords = {{"FeatureSet2", "RoVazu.dll"}};
    job.Add({1});
    job.Add({5});
    job.StartDoc();
    job.StartPage();
    job.EndPage();
    job.EndDoc();

    // Must stop the test on failure, because the lines below index streamAtCall up to 4.
    ASSERT_THAT(job.calls, ElementsAre("0: event 1 -1", "0: event 3 1", "0: event 4 1", "0: event 2 -1", "1: run"));
    EXPECT_THAT(job.streamAtCall[2], EndsWith("<FORMFEED>"));
    const std::string trailer = "\r\n<ESC>%-12345X!R!RES;EXIT;";
    EXPECT_THAT(job.streamAtCall[3], EndsWith(trailer));
    EXPECT_THAT(job.streamAtCall[4], EndsWith(trailer));
    // The closing command is missing from the stream at the plug-in's run and present at the end,
    // so it is sent after the run.
    EXPECT_THAT(Readable(job.host.output), EndsWith(trailer + "!R!F_ON;EXIT;"));
}

// Kind 10 hears the Ex form and kind 1 the plain one; item 0 has both and gets Ex first. Item 1
// has neither and is passed over.
TEST(PlugIns, AreToldInListOrderAndInBothFormsUnlessAloneInTheList) {
    PlugInJob job;
    job.Add({1, 10});
    CPDLInit::NotifyFeaturePlugins(job.host, JobEvent::PageEnd, 7);
    EXPECT_THAT(job.calls, IsEmpty());
    job.Add({5});
    job.Add({10});
    CPDLInit::NotifyFeaturePlugins(job.host, JobEvent::PageEnd, 7);
    EXPECT_THAT(job.calls, ElementsAre("0: eventEx 4 7", "0: event 4 7", "2: eventEx 4 7"));

    // The job settings go to the plug-in as the host gives them; without driver settings there is no selector to give.
    job.calls.clear();
    job.settings.missing.job = true;
    CPDLInit::NotifyFeaturePlugins(job.host, JobEvent::PageEnd, 8);
    job.settings.missing.driver = true;
    CPDLInit::NotifyFeaturePlugins(job.host, JobEvent::PageEnd, 9);
    EXPECT_THAT(job.calls, ElementsAre("0: eventEx 4 8", "0: event 4 8", "2: eventEx 4 8"));
}

TEST(PlugIns, AreNotLookedForInAListThatTheHostDoesNotGive) {
    for (const bool noList : {true, false}) {
        PlugInJob job;
        job.Add({1, 2, 10});
        // Two plug-ins, so that the silence cannot come from the rule about a lone one.
        job.Add({1, 2, 10});
        job.host.hasPlugInList = !noList;
        job.host.hasPlugInItems = noList;
        CPDLInit::NotifyFeaturePlugins(job.host, JobEvent::PageEnd, 7);
        EXPECT_EQ(job.pdl.ForwardToPlugIn(9, 1, 2, 0.5F, 4, 5), 1U);
        EXPECT_THAT(job.calls, IsEmpty());
    }
}

// The empty item and the one without kind 2 are passed over, and item 3 hears nothing because item
// 2 took the call. The argument 1 << 40 shows that 64 bits arrive uncut.
TEST(PlugIns, TheFirstThatTakesForwardedCallsGetsTheHostsArguments) {
    PlugInJob job;
    job.AddEmptyItem();
    job.Add({1});
    job.Add({2});
    job.Add({2});
    EXPECT_EQ(job.pdl.ForwardToPlugIn(9, 1ULL << 40, 2, 0.5F, 4, 5), 1U);
    EXPECT_THAT(job.calls, ElementsAre("2: (9, 1099511627776, 2, 0.5, 4, 5)"));
}

// The row begins at FeatureSet2 and ends at the first missing number, so in the last case neither
// FeatureSet1 nor FeatureSet3 is looked at. The name must match in case. Of two plug-ins of kind 5
// only the first runs.
TEST(PlugIns, TheAccountingOneRunsWhenAnUnbrokenRowOfFeatureSetsNamesIt) {
    const std::pair<std::map<std::string, std::string>, size_t> cases[] = {
        {{{"FeatureSet2", "Other.dll"}, {"FeatureSet3", "RoVazu.dll"}}, 1},
        {{{"FeatureSet2", "rovazu.dll"}}, 0},
        {{{"FeatureSet1", "RoVazu.dll"}, {"FeatureSet3", "RoVazu.dll"}}, 0},
    };
    for (const auto& [keywords, runs] : cases) {
        PlugInJob job;
        job.settings.keywords = keywords;
        job.Add({5});
        job.Add({5});
        job.StartDoc();
        job.StartPage();
        job.EndPage();
        job.EndDoc();
        EXPECT_EQ(job.calls, std::vector<std::string>(runs, "0: run"));
    }
}

}  // namespace
}  // namespace pcl5e::test
