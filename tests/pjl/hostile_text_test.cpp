// Whole jobs with outside text that tries to break out of its line, and with secrets that must not reach the trace.

#include "tests/harness/stream_reader.h"
#include "tests/harness/test_job.h"
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The narrow sources get the low byte of each character. Most of these do their harm within the shortest field.
const std::u16string kHostileTexts[] = {
    u"\"",
    u"a\"b\"c",
    u"a\\",
    u"a\\\"",
    u"\n",
    u"a\rb",
    u"a\tb",
    u"\033E",
    u"\r\n@PJL SET HOLD=ON\r\n",
    u"\"\n@PJL SET A=\"",
    u"\x1B%-12345X@PJL EOJ\n",
    u"\";EXIT;",
    u"';RES;",
    u"%s%s%n",
    u"a\u0122",   // narrowed to its low byte, a double quote
    u"a\u010Ab",  // and a line feed
    u"a\uFF02",   // a double quote in a code page
    u"a\x95",     // half of a double-byte character
    {u'a', 0xD800},
    std::u16string(5000, u'x'),
    std::u16string(5000, u'"'),
    u"a" + std::u16string(5000, u'\\'),
};

// As a careless host would: a text that fills its field has no terminator.
template <size_t size>
void Fill(char16_t (&field)[size], std::u16string_view text) {
    // Copies no more than the field holds and writes no terminator, so 5000 characters fill the
    // field to its last place. A shorter text changes only its own length and is ended by what the
    // field held before.
    text.copy(field, size);
}

template <size_t size>
void Fill(char (&field)[size], std::u16string_view text) {
    // The type of the field picks this overload, so the table below can call Fill alike for wide
    // and narrow fields. Here U+0122 has already become 0x22, a double quote, when it reaches the
    // field.
    WideToNarrow(text).copy(field, size);
}

// A job on a model that takes every line that can carry outside text.
struct Scene : TestJob {
    // The references to the settings' records, declared at the end, are bound before this body
    // runs. The helpers below add to these flags, and each returns the scene so that calls can be
    // chained inside one table entry.
    Scene() {
        model.dwModelFlags0 = 1U << 12;
        model.dwModelFlags4 = 1U << 6 | 1;
        model.dwModelFlags6 = 1U << 18 | 1U << 31;
        driver.dwDeviceOptions = 1U << 1;
        driver.dwJobOptions = 1U << 3 | 1U << 6 | 1U << 21;
        job.dwStatusReturn = job.dwLockKey = 1;
        StoreText(job.szSendAddr, "010000000001");
    }

    // Prints a whole document of one page, because outside text can stand in the lines at the
    // job's end as well as in its header.
    std::string Print() {
        StartDoc();
        StartPage();
        EndPage();
        EndDoc();
        return host.TakeOutput();
    }

    // The mode goes into the low bits below bits 20 and 21, so mode 3 gives 0x300003. Both access
    // code forms are set, so that a mode that takes a code finds its form.
    Scene& Stored(u32 mode) {
        job.dwJobStorage = 3U << 20 | mode;
        job.wAccessCodeForm1 = 1;
        job.wAccessCodeForm2 = 1U << 2;
        return *this;
    }
    Scene& OlderFamily() {
        // The bit is added to those of the constructor, and each option word is set to -1, so that
        // no line of the older family is held back by an option.
        model.dwModelFlags0 |= 1U << 14;
        std::fill(std::begin(settings.legacyOptions->words), std::end(settings.legacyOptions->words), -1);
        job.dwJobProcess = 1U << 30 | 2;
        return *this;
    }
    // Kept by a VERBALINE command in place of the PJL lines.
    Scene& Retained() {
        // This wipes the whole word, including the bits of the constructor. Bits that a test needs
        // in it must be set after this call.
        model.dwModelFlags4 = 0;
        settings.outputOption.emplace();
        job.dwRetention = 1U << 30 | 5;
        return *this;
    }
    Scene& Accounted() {
        // Keeps the constructor's job options, since other lines depend on them.
        driver.dwJobOptions |= 1U << 2;
        driver.bAccountFromHost = 1;
        HandOver(u"QdUseJobAccountClient", "1");
        return *this;
    }
    Scene& LoggedIn() {
        driver.bUserLogin = 1;
        return *this;
    }
    Scene& Managed() {
        driver.bPrintManager = driver.bPrintManagerLogin = driver.bSiteServerIp = 1;
        return *this;
    }
    Scene& FromClient() {
        settings.clientJob = true;
        return *this;
    }
    Scene& Notified() {
        driver.bJobFinishNotice = driver.bNoticeAddrFromUser = 1;
        return *this;
    }

    // These are references into the scene's own settings, so a write through them is what the host
    // hands to the driver. A copied scene would still refer to the settings of the first one, so
    // the helpers must hand back a reference and not a copy.
    JobSettings& job = settings.job;
    MdBase& model = settings.model;
    DriverSettings& driver = settings.driver;
    FakePrintManager manager;
};

struct Text {
    std::u16string wide;
    std::string narrow = WideToNarrow(wide);
};

enum class Kind { Public, Secret };

// One place from which text enters a job. "put" is a plain function pointer, so its lambdas cannot
// capture: they work on the scene they are given or on the global machine. A source marked Secret
// is also run through the trace test.
struct Source {
    const char* name;
    void (*put)(Scene& scene, const Text& text);
    Kind kind = Kind::Public;
};

// GoogleTest finds this by its name and uses it for the parameter, also when it names the tests.
// Source names must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Source& source, std::ostream* out) {
    *out << source.name;
}

// The exported function below is a plain pointer without captures, so its text has to be kept in a
// global that outlives the table entry.
std::string g_ipv6Address;

// clang-format off
const Source kSources[] = {
    {"DocumentName", [](Scene& s, const Text& t) { s.host.documentName = t.wide; }},
    {"NumberedDocumentName", [](Scene& s, const Text& t) { s.model.dwModelFlags3 = 7U << 7; s.host.documentName = t.wide; }},
    {"BoxedDocumentName", [](Scene& s, const Text& t) { s.Stored(10).model.dwModelFlags4 |= 1U << 30; s.host.documentName = t.wide; }},
    {"OlderDocumentName", [](Scene& s, const Text& t) { s.OlderFamily().host.documentName = t.wide; }},
    {"RetainedDocumentName", [](Scene& s, const Text& t) { s.Retained().host.documentName = t.wide; }},
    {"CustomJobName", [](Scene& s, const Text& t) { s.job.dwJobNameFlags = 1; Fill(s.job.szCustomJobName, t.wide); }},
    {"SecondJobName", [](Scene& s, const Text& t) { s.OlderFamily().job.dwJobNameFlags = 1; Fill(s.job.szJobName2, t.wide); }},
    {"JobNameOverride", [](Scene& s, const Text& t) { Fill(s.job.szJobNameOverride, t.wide); }},
    {"StampText", [](Scene& s, const Text& t) { s.job.wDateStampStyle = 7; s.driver.wStampFlags = 1; Fill(s.driver.szStampText, t.wide); }},
    {"UserName", [](Scene& s, const Text& t) { s.driver.wReadyMsgMode = 1; Fill(s.driver.szUserName, t.wide); }},
    {"OlderUserName", [](Scene& s, const Text& t) { Fill(s.OlderFamily().driver.szUserName, t.wide); }},
    {"RetainedUserName", [](Scene& s, const Text& t) { Fill(s.Retained().driver.szUserName, t.wide); }},
    {"WideUserName", [](Scene& s, const Text& t) { s.driver.bWideUserName = 1; Fill(s.driver.wszUserName, t.wide); }},
    {"LogonName", [](Scene& s, const Text& t) { s.driver.wReadyMsgMode = 1; s.model.dwModelFlags4 |= 1U << 19; s.host.machineTexts[kLogonNameValue] = t.narrow; }},
    {"AccountName", [](Scene& s, const Text& t) { s.driver.wReadyMsgMode = 1; s.model.dwModelFlags4 |= 1U << 29; Machine().userName = t.wide; }},
    {"Domain", [](Scene&, const Text& t) { Machine().dnsUserName = {t.narrow + "\\alice"}; }},
    {"ApplicationPath", [](Scene&, const Text& t) { Machine().processPath = t.wide; }},
    {"AdapterAddress", [](Scene&, const Text& t) { InstallIpHelper({}); Machine().adapters = {{{true, t.narrow}}}; }},
    {"Ipv6Address", [](Scene&, const Text& t) {
        g_ipv6Address = t.narrow;
        Machine().libraries[u"C:\\Drivers\\ZVPLSWIP.DLL"].Export("GetIPv6AddrStr", +[](char* out) -> i32 {
            // The copy returns how many characters it wrote, 65 at most, and the terminator goes
            // right behind them. A text of 5000 characters thus writes 66 bytes, and "::1" writes
            // four.
            out[g_ipv6Address.copy(out, 65)] = 0;
            return 1;
        });
    }},
    {"DisplayText", [](Scene& s, const Text& t) { s.driver.wReadyMsgMode = 2; Fill(s.driver.szDisplayText, t.wide); }},
    {"OperatorMessage", [](Scene& s, const Text& t) { Fill(s.job.szOperatorMsg, t.wide); }},
    {"SystemInfo", [](Scene& s, const Text& t) { s.job.dwJobFlags = 1U << 24; Fill(s.settings.systemInfo->wszOsVersion, t.wide); }},
    {"PrintingPort", [](Scene& s, const Text& t) { s.job.dwJobFlags = 1U << 24; Fill(s.settings.systemInfo->wszPrintingPort, t.wide); }},
    {"BoxName", [](Scene& s, const Text& t) { Fill(s.Stored(8).job.szMailboxName, t.wide); }},
    {"OlderBoxName", [](Scene& s, const Text& t) { Fill(s.OlderFamily().job.szBoxName, t.wide); }},
    {"NoticeAddress", [](Scene& s, const Text& t) { Fill(s.Notified().driver.wszNoticeAddress, t.wide); }},
    {"HandedNoticeAddress", [](Scene& s, const Text& t) { s.Notified(); HandOver(u"QdJobEmailClient", t.narrow); }},
    {"LoginId", [](Scene& s, const Text& t) { Fill(s.LoggedIn().driver.szLoginId0, t.wide); }},
    {"HandedLoginId", [](Scene& s, const Text& t) { s.LoggedIn().FromClient(); HandOver(u"QdUserLoginIDClient", t.narrow); }},
    {"StoredLoginId", [](Scene& s, const Text& t) { s.LoggedIn().settings.printerData["QdUserLoginIDClient"] = BytesOfText(t.narrow); }},
    {"ManagerId", [](Scene& s, const Text& t) { Fill(s.Managed().job.wszPrintMgrUserId, t.wide); }},
    {"HandedManagerId", [](Scene& s, const Text& t) { s.Managed(); HandOver(u"QdVNPMUserID", t.narrow); }},
    {"SiteServer", [](Scene& s, const Text& t) { s.Managed().settings.userValues[u"QdVnmSiteServerHost"] = t.wide; }},
    {"ManagerComment", [](Scene& s, const Text& t) { s.model.dwModelFlags4 |= 1U << 22; Fill(s.Managed().driver.wszVnpmInfo1, t.wide); }},
    {"PaperName", [](Scene& s, const Text& t) { s.Managed().model.dwModelFlags4 |= 1U << 22; s.settings.strings[s.settings.papers[0].wPaperNameId] = t.wide; }},

    {"AccountCode", [](Scene& s, const Text& t) { Fill(s.Accounted().driver.szAccountCode, t.wide); }, Kind::Secret},
    {"HandedAccountCode", [](Scene& s, const Text& t) { s.Accounted().FromClient().model.dwModelFlags2 = 1U << 26; HandOver(u"QdJobAccountClient", t.narrow); }, Kind::Secret},
    {"StoredAccountCode", [](Scene& s, const Text& t) { s.Accounted().settings.printerData["QdJobAccountClient"] = BytesOfText(t.narrow); }, Kind::Secret},
    {"OneShotPrivateCode", [](Scene& s, const Text& t) { s.Stored(3); HandOver(u"QdPrivatePrintAccessCode", t.narrow); }, Kind::Secret},
    {"OneShotStorageCode", [](Scene& s, const Text& t) { s.Stored(2); HandOver(u"QdJobStorageAccessCode", t.narrow); }, Kind::Secret},
    {"ScrambledPrivateCode", [](Scene& s, const Text& t) { s.Stored(3); HandOver(u"JobPPId", Scramble(t.narrow, 33)); }, Kind::Secret},
    {"ScrambledStorageCode", [](Scene& s, const Text& t) { s.Stored(2); HandOver(u"JobJStorageId", Scramble(t.narrow, 33)); }, Kind::Secret},
    {"LoginPassword", [](Scene& s, const Text& t) { Fill(s.LoggedIn().driver.szLoginPassword0, t.wide); }, Kind::Secret},
    {"HandedLoginPassword", [](Scene& s, const Text& t) { s.LoggedIn().FromClient(); HandOver(u"QdUserLoginPassClient", Scramble(t.narrow, 130)); }, Kind::Secret},
    {"StoredLoginPassword", [](Scene& s, const Text& t) { s.LoggedIn().driver.bLoginPasswordPlain = 1; s.settings.printerData["QdUserLoginPassClient"] = BytesOfText(t.narrow); }, Kind::Secret},
    {"BoxPassword", [](Scene& s, const Text& t) { s.job.wUserBoxKind = s.job.wUserBoxNumber = 1; Fill(s.Stored(10).job.szUserBoxPassword, t.wide); }, Kind::Secret},
    {"HandedBoxPassword", [](Scene& s, const Text& t) { s.Stored(10).job.wUserBoxKind = 1; HandOver(u"CustomBoxPass", t.narrow); }, Kind::Secret},
    {"PromptedBoxPassword", [](Scene& s, const Text& t) { s.Stored(10); HandOver(u"QdBoxPassword", t.narrow); }, Kind::Secret},
    {"SpreadsheetBoxPassword", [](Scene& s, const Text& t) { s.Stored(10).job.wUserBoxKind = 1; s.host.documentName = u"a.xls"; s.settings.printerDataAlt["CustomBoxPassword"] = BytesOfText(t.narrow); }, Kind::Secret},
    {"ManagerPassword", [](Scene& s, const Text& t) { std::copy_n(Scramble(t.narrow, 130).begin(), 130, s.Managed().job.abPrintMgrPassword); }, Kind::Secret},
    {"HandedManagerPassword", [](Scene& s, const Text& t) { s.Managed(); HandOver(u"QdVNPMPassword", t.narrow); }, Kind::Secret},
    {"LibraryPassword", [](Scene& s, const Text& t) { s.model.dwModelInfo = 2U << 5; s.model.dwModelFlags2 = 1U << 30; s.model.wModelSeries = 18; s.Managed().manager.password = t.wide; }, Kind::Secret},
};
// clang-format on

struct System {
    // The code page decides which path a name takes; the switch says whether the model takes names
    // in UTF-8.
    u32 codePage;
    bool utf8Names;
};

std::string PrintWith(const Source& source, const std::u16string& text, System system = {1252, false}) {
    // The machine is shared by all tests, so it is reset first. Several sources write to it, and a
    // reset after "put" would take their text away again.
    ResetMachine();
    InstallMachineSettings();
    TurnTraceOn();
    Machine().ansiCodePage = system.codePage;
    Scene scene;
    source.put(scene, {text});
    // Set after "put", because Retained clears this word and would take the bit with it.
    if (system.utf8Names) scene.model.dwModelFlags4 |= 1U << 11;
    return scene.Print();
}

// The first item that a harmless job does not have at that place. A hostile text may cost a line, but not add one.
std::string FirstExtraItem(const Stream& hostile, const Stream& harmless) {
    // Both lists are walked in order. With A, B, C in the harmless job, a hostile job of A, C
    // passes, since B was merely lost. A, C, B fails with B, and A, A fails with the second A, so
    // neither a moved nor a repeated item gets through.
    auto place = harmless.items.begin();
    for (const StreamItem& item : hostile.items) {
        // The search starts behind the last match and not at the beginning; otherwise a repeated
        // line would match the same harmless one twice.
        place = std::find_if(place, harmless.items.end(), [&](const StreamItem& own) { return own.name == item.name; });
        if (place++ == harmless.items.end()) return Readable(item.bytes);
    }
    return "";
}

using OutsideText = testing::TestWithParam<Source>;

TEST_P(OutsideText, CannotBreakOutOfItsLine) {
    for (const System system : {System{1252, false}, {1252, true}, {932, false}, {932, true}}) {
        const std::string bytes = PrintWith(GetParam(), u"Zq7Wx", system);
        // Without this check, a source that the job does not use would pass with every hostile
        // text. The marker has only five letters and digits, so that it fits short fields and
        // needs no escape.
        ASSERT_THAT(bytes, HasSubstr("Zq7Wx")) << "this job does not use the source";
        const Stream harmless = ReadJob(bytes);
        ASSERT_EQ(harmless.error, "");

        for (const std::u16string& text : kHostileTexts) {
            // Names the text and the code page in a failure; the cut at 30 characters keeps the
            // texts of 5000 out of the message.
            SCOPED_TRACE(Readable(WideToNarrow(text.substr(0, 30))) + " in " + std::to_string(system.codePage));
            const Stream hostile = ReadJob(PrintWith(GetParam(), text, system));
            // A line may be shortened, emptied or dropped, but the job must still parse. The next
            // check then finds well-formed lines that the text has smuggled in.
            EXPECT_EQ(hostile.error, "");
            EXPECT_EQ(FirstExtraItem(hostile, harmless), "");
        }
    }
}

TEST_P(OutsideText, ThatLacksARecordLeavesAWellFormedJob) {
    for (int lacking = 0; lacking < 5; ++lacking) {
        ResetMachine();
        Scene scene;
        GetParam().put(scene, {u"text"});
        // One record is lacking in each round: 0 to 3 pick one of the four flags, and 4 takes away
        // the settings as a whole.
        scene.settings.missing = {lacking == 0, lacking == 1, lacking == 2, lacking == 3};
        scene.host.hasSettings = lacking != 4;
        EXPECT_EQ(ReadJob(scene.Print()).error, "") << lacking;
    }
}

INSTANTIATE_TEST_SUITE_P(From, OutsideText, testing::ValuesIn(kSources), testing::PrintToStringParamName());

TEST(Secrets, ReachThePrinterButNoTraceLine) {
    // None is handed over here, so this job is sent the default code.
    std::vector<std::pair<Source, std::string>> secrets{
        {{"DefaultAccessCode", [](Scene& scene, const Text&) { scene.Stored(3); }}, "8642"}};
    for (const Source& source : kSources) {
        if (source.kind == Kind::Secret) secrets.emplace_back(source, "Zq7Wx");
    }
    for (const auto& [source, secret] : secrets) {
        SCOPED_TRACE(source.name);
        // The secret must be in the output, or its absence from the trace would show nothing. The
        // second text has to reach the printer in each of these jobs too, and is among those
        // looked for in the trace below.
        EXPECT_THAT(PrintWith(source, WidenBytes(secret)), AllOf(HasSubstr(secret), HasSubstr("7531975")));
        // An empty trace would pass the checks below, so a known entry must be in it first.
        EXPECT_THAT(WholeTrace(), HasSubstr("ModifyJobName")) << "the trace is on";
        for (const std::string_view hidden : {std::string_view(secret), kTestKey, kTestPad, {"7531975"}}) {
            EXPECT_THAT(WholeTrace(), Not(HasSubstr(hidden)));
        }
        // Nor does one that is refused.
        PrintWith(source, u"Zq7Wx\"\n");
        // A refused text is a separate case, since a message about the refusal could quote it.
        EXPECT_THAT(WholeTrace(), Not(HasSubstr("Zq7Wx")));
    }
}

}  // namespace
}  // namespace pcl5e::test
