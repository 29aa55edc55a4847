// The job's name on both of its paths: the plain one of Western systems, and that of the other code pages.
#include "pjl/job_number.h"
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

// The fixture's clock in US order: month, day and year, then the time down to milliseconds. It is
// 17 bytes long, so it takes much of a short name's room.
const std::string kStamp = " 030524 140709250";
// The time, the date as year, month and day, and the job number in three digits: 18 bytes in all.
const std::string kSuffix = "-140709-240305-001";
constexpr u32 kUtf8Names = 1U << 11;
constexpr u32 kNumbersJobs = 7U << 7;

// "Test" in katakana, and a kanji whose second byte in code page 932 is that of a backslash.
constexpr std::string_view kTesutoAnsi = "\x83\x65\x83\x58\x83\x67";
constexpr std::string_view kHyouAnsi = "\x95\x5C";

// Works for narrow and wide text alike. The text must end with a zero, as a literal does; the
// views passed by data() are made from literals. A count of 0 gives the empty text.
template <class Char>
std::basic_string<Char> Times(size_t count, const Char* text) {
    std::basic_string<Char> all;
    while (count-- != 0) all += text;
    return all;
}

class JobName : public IdentityTest {
protected:
    // A new object for each name, since an object composes its name once and would return the
    // first one again.
    std::string Name(std::u16string document) {
        host.documentName = std::move(document);
        return CPDLInit().ModifyJobName(host);
    }

    void UseCustomName(std::string_view name) {
        job.dwJobNameFlags = 1;
        StoreText(job.szCustomJobName, name);
    }

    // Adds the model's bit without touching the others, and stores the job in mode 10, as the
    // boxed sources of the hostile texts do.
    void UseCustomBox() {
        model.dwModelFlags4 |= 1U << 30;
        job.dwJobStorage = 1U << 20 | 10;
    }
};

TEST_F(JobName, IsCutBeforeTheStampInBytesOfUtf8OrOfTheCodePage) {
    struct Case {
        std::u16string document;
        std::string western;
        std::string japanese;
    };
    // A cut name keeps the characters that start within its first 15 bytes. On the Western path,
    // "a四月の売上" is kept at 16 bytes of UTF-8, since its last character starts at byte 13. In code
    // page 932 each of these takes two bytes, so eight fit where UTF-8 has room for five. A name
    // of 16 bytes stays whole on the Western path but not on the other, and a quote or a tab costs
    // the whole name, not the stamp.
    const Case cases[] = {
        {u"", "", ""},
        {u"abcdefghijklmnop", "abcdefghijklmnop", "abcdefghijklmno"},
        {u"abcdefghijklmnopq", "abcdefghijklmno", "abcdefghijklmno"},
        {u"Café", "Café", "Café"},
        {u"abcdefghijklmnéé", "abcdefghijklmné", "abcdefghijklmné"},
        {u"報告書", "報告書", "報告書"},
        {u"四月の売上報告書について", "四月の売上", "四月の売上報告書"},
        {u"a四月の売上報告書について", "a四月の売上", "a四月の売上報告"},
        {u"abcdefghijklmn😀xyz", "abcdefghijklmn😀", "abcdefghijklmn😀"},
        {u"C:\\a", "C:\\\\a", "C:\\a"},
        {u"say \"no\"", "", ""},
        {u"a long name with\ta tab", "", ""},
    };
    for (const Case& each : cases) {
        Machine().ansiCodePage = 1252;
        EXPECT_EQ(Name(each.document), each.western + kStamp);
        Machine().ansiCodePage = 932;
        EXPECT_EQ(Name(each.document), each.japanese + kStamp);
    }
}

TEST_F(JobName, ALongDocumentNameIsShortenedEvenWhereTheModelHasRoom) {
    // Room for 250 bytes rules out the cut before the stamp, so the shortening seen here has
    // another cause.
    model.wJobNameSize = 250;
    for (const u32 codePage : {1252, 932}) {
        Machine().ansiCodePage = codePage;
        // From 50 characters on, a name loses 15 and keeps 49 at most: 50 leaves 35, 64 leaves 49,
        // and 5000 is held at 49. That is why a name of 50 ends up shorter than one of 49.
        for (const auto& [length, kept] : {std::pair{49, 49}, {50, 35}, {64, 49}, {5000, 49}}) {
            EXPECT_EQ(Name(Times(length, u"a")), Times(kept, "a") + kStamp) << codePage;
        }
        // Forty pairs are 80 units. A cut at 49 would split the 25th pair, so 24 pairs remain.
        EXPECT_EQ(Name(Times(40, u"😀")), Times(24, "😀") + kStamp) << codePage;
    }
}

TEST_F(JobName, WithoutTheStampKeeps49UnitsOnThePlainPathAnd80OnTheOther) {
    job.bNoDateStamp = 1;
    // The limits count UTF-16 units and not bytes: 49 of these characters are 147 bytes of UTF-8,
    // and 80 are 240.
    EXPECT_EQ(Name(Times(300, u"語")), Times(49, "語"));
    Machine().ansiCodePage = 932;
    EXPECT_EQ(Name(Times(300, u"語")), Times(80, "語"));
}

TEST_F(JobName, ACutInUtf16UnitsNeverSplitsASurrogatePair) {
    // A pair at units 48 and 49 of a name of 64 units, which keeps 49; room for it before the stamp.
    model.wJobNameSize = 60;
    for (const u32 codePage : {1252, 932}) {
        Machine().ansiCodePage = codePage;
        EXPECT_EQ(Name(Times(48, u"a") + u"😀" + Times(14, u"b")), Times(48, "a") + kStamp) << codePage;
    }
    // A custom name keeps 15 units.
    Machine().ansiCodePage = 1252;
    // The pair takes units 14 and 15, so a cut after 15 units would leave its first half. The
    // whole pair goes.
    UseCustomName(Times(14, "c") + "😀d");
    EXPECT_EQ(Name(u"unused"), Times(14, "c") + kStamp);
    // Without the stamp the code-page path keeps 80 units.
    job = {};
    job.bNoDateStamp = 1;
    Machine().ansiCodePage = 932;
    // The pair starts at unit 79 and would end beyond the 80 units, so 79 remain.
    EXPECT_EQ(Name(Times(79, u"a") + u"😀"), Times(79, "a"));
}

TEST_F(JobName, TheStampFollowsTheLanguageAndTheStyle) {
    // The date 5 March 2024 shows the order: 030524 for US English, 050324 for German and
    // Portuguese, 240305 for Japanese. Style 7 puts underscores for the blanks; German has them in
    // style 0 as well, and Korean gets the US form.
    const std::tuple<u16, u16, std::string> cases[] = {
        {0x0409, 7, "_030524_140709250"}, {0x0407, 0, "_050324_140709250"}, {0x0816, 7, "_050324_140709250"},
        {0x0411, 0, " 240305 140709250"}, {0x0411, 7, "_240305_140709250"}, {0x0412, 0, kStamp},
    };
    for (const auto& [language, style, stamp] : cases) {
        settings.languageId = language;
        job.wDateStampStyle = style;
        EXPECT_EQ(Name(u"a"), "a" + stamp);
    }

    // The settings' own language counts only when their switch is exactly 1.
    settings.languageId = 0x0409;
    driver.dwLanguage = 0x0407;
    job.wDateStampStyle = 0;
    for (const auto& [override, stamp] : {std::pair<u8, std::string>{1, "_050324_140709250"}, {2, kStamp}}) {
        driver.bLanguageOverride = override;
        EXPECT_EQ(Name(u"a"), "a" + stamp) << int{override};
    }
}

TEST_F(JobName, ACustomStampCountsOnlyInTheUnderscoreStyle) {
    // The switch and the text are set from the start, yet style 0 still gives the ordinary stamp.
    driver.wStampFlags = 1;
    StoreText(driver.szStampText, Times(40, "s"));
    EXPECT_EQ(Name(u"a"), "a" + kStamp);
    job.wDateStampStyle = 7;
    EXPECT_EQ(Name(u"a"), "a" + Times(31, "s"));
    StoreText(driver.szStampText, "\"");
    // A stamp text with a quote is dropped, and the ordinary stamp does not take its place.
    EXPECT_EQ(Name(u"a"), "a");
}

TEST_F(JobName, ACustomNameKeepsFifteenCharactersWhateverItsEncoding) {
    model.wJobNameSize = 40;
    Machine().ansiCodePage = 932;
    UseCustomName(Times(30, "c"));
    EXPECT_EQ(Name(u"unused"), Times(15, "c") + kStamp);
    UseCustomName(Times(20, "語"));
    EXPECT_EQ(Name(u"unused"), Times(15, "語") + kStamp);
    UseCustomName(kTesutoAnsi);
    EXPECT_EQ(Name(u"unused"), "テスト" + kStamp);
    UseCustomName(std::string(kHyouAnsi) + '\\');
    EXPECT_EQ(Name(u"unused"), "表\\\\" + kStamp) << "a second byte is no backslash to double";
    job.dwRemoveAppName = 1;
    // These are 22 double-byte characters and 24 letters, 68 bytes in the code page but 90 in
    // UTF-8. Had the limit of 80 been applied to the UTF-8 form, it would have cut into the
    // prefix, which could then no longer be found and removed.
    UseCustomName(Times(22, kHyouAnsi.data()) + "Microsoft Word - Minutes");
    EXPECT_EQ(Name(u"unused"), "Minutes" + kStamp) << "the limit of 80 counts the bytes that the settings hold";
}

TEST_F(JobName, WithoutTheStampACustomNameKeeps80BytesAndTheSecondName256) {
    job.bNoDateStamp = 1;
    // Doubling comes before the cut: 70 backslashes become 140, of which 80 are kept.
    UseCustomName(Times(70, "\\"));
    EXPECT_EQ(Name(u"unused"), Times(80, "\\"));
    UseCustomName("");
    // With the custom name empty, the second name is used. Its 86 characters are 258 bytes of
    // UTF-8, and 85 of them, 255 bytes, fit in 256.
    StoreText(job.szJobName2, Times(86, "語"));
    EXPECT_EQ(Name(u"unused"), Times(85, "語"));
    Machine().ansiCodePage = 932;
    UseCustomName(std::string(kHyouAnsi) + '\\');
    EXPECT_EQ(Name(u"unused"), std::string(kHyouAnsi) + "\\\\") << "a second byte is no backslash to double";
    // Only the double-byte characters of the code page have second bytes: in UTF-8, or on a Western code page, the
    // byte before a backslash never takes it in.
    UseCustomName("語\\");
    EXPECT_EQ(Name(u"unused"), "語\\\\") << "9E before the backslash belongs to the UTF-8 of 語";
    Machine().ansiCodePage = 1252;
    UseCustomName(kHyouAnsi);
    // Here 0x95 is a character of its own, so the 0x5C after it is a real backslash and is
    // doubled.
    EXPECT_EQ(Name(u"unused"), "\x95\\\\");
}

TEST_F(JobName, AnOverrideReplacesEveryOtherSource) {
    for (const u32 codePage : {1252, 932}) {
        Machine().ansiCodePage = codePage;
        StoreText(job.szJobNameOverride, "Invoice\\7");
        // The override keeps its single backslash, and the quote in the document's name does no
        // harm because that name is not used.
        EXPECT_EQ(Name(u"bad\"name"), "Invoice\\7" + kStamp);
        StoreText(job.szJobNameOverride, "bad\"name");
        // A refused override leaves an empty name; there is no way back to the document's.
        EXPECT_EQ(Name(u"Report"), kStamp);
    }
    // On this path it is the document's name that decides whether there is a cut.
    StoreText(job.szJobNameOverride, Times(20, "o"));
    // The override has 20 characters both times. It stays whole beside a document name of five and
    // is cut to 15 beside one of 21.
    EXPECT_EQ(Name(u"short"), Times(20, "o") + kStamp);
    EXPECT_EQ(Name(u"a name of some length"), Times(15, "o") + kStamp);
}

TEST_F(JobName, LosesTheWordProcessorsPrefixWhenTheJobOrTheModelAsks) {
    model.wJobNameSize = 40;
    for (const u32 codePage : {1252, 932}) {
        Machine().ansiCodePage = codePage;
        // Both switches are cleared at the start, since the round before left the model's on.
        job.dwRemoveAppName = model.dwModelFlags4 = 0;
        EXPECT_EQ(Name(u"Microsoft Word - a"), "Microsoft Word - a" + kStamp);
        job.dwRemoveAppName = 1;
        // What stands before the prefix goes as well, here "My ". Paint is not among the programs
        // whose prefix is removed.
        EXPECT_EQ(Name(u"My Microsoft Word - 報告"), "報告" + kStamp);
        EXPECT_EQ(Name(u"Microsoft Paint - a"), "Microsoft Paint - a" + kStamp);
        job.dwRemoveAppName = 0;
        model.dwModelFlags4 = 1U << 19;
        EXPECT_EQ(Name(u"Microsoft PowerPoint - talk"), "talk" + kStamp);
    }
}

TEST_F(JobName, ForACustomBoxIsSafeAsAFileName) {
    UseCustomBox();
    // On the Western path the backslash is doubled before the replacement and leaves two
    // underscores; the seven characters after "b" leave one each. On the code-page path below, it
    // leaves one.
    EXPECT_EQ(Name(u"a\\b*/:<>?|"), "a__b_______" + kStamp);
    EXPECT_EQ(Name(u""), "Unknown" + kStamp);
    Machine().ansiCodePage = 932;
    EXPECT_EQ(Name(u"表\\ポ|"), "表_ポ_" + kStamp) << "a second byte is no backslash or bar";
    UseCustomName("あ/い");
    EXPECT_EQ(Name(u""), "あ_い" + kStamp) << "the last byte of a UTF-8 character is no lead byte";
}

// The custom box rebuilds the name from its ANSI form, where half a character would turn into another one.
TEST_F(JobName, OnTheCodePagePathItsAnsiFormKeepsWholeCharactersOf80Bytes) {
    Machine().ansiCodePage = 932;
    UseCustomBox();
    job.bNoDateStamp = 1;
    // One letter and 40 double-byte characters are 81 bytes. A cut at 80 would halve the last
    // character, so 39 remain.
    EXPECT_EQ(Name(u"a" + Times(40, u"語")), "a" + Times(39, "語"));
    EXPECT_EQ(Name(Times(40, u"語") + u"a"), Times(40, "語"));
}

TEST_F(JobName, IsComposedAndCountedOnce) {
    model.dwModelFlags3 = kNumbersJobs;
    job.bNoDateStamp = 1;
    CPDLInit init;
    EXPECT_EQ(init.ModifyJobName(host), "Document" + kSuffix);
    // The clock and the document change between the calls. The same name and a counter still at 1
    // show that the second call composed nothing.
    Machine().localTime.minute = 30;
    host.documentName = u"Other";
    EXPECT_EQ(init.ModifyJobName(host), "Document" + kSuffix);
    EXPECT_EQ(settings.printerDataAlt["WlJobNumber"], DwordValue(1).bytes);
}

TEST_F(JobName, OnTheCodePagePathTheJobNumberDoesNotCountTowardTheCut) {
    Machine().ansiCodePage = 932;
    model.dwModelFlags3 = kNumbersJobs;
    // The name with its number is far longer than 16 bytes and still is not cut, because only the
    // 6 bytes of the document's name are measured.
    EXPECT_EQ(Name(u"報告書"), "報告書" + kSuffix + kStamp);
    EXPECT_EQ(Name(u"a\uFF02b"), kStamp) << "in the code page, that character is a double quote";
}

TEST_F(JobName, TheJobNumberRunsFrom1To999) {
    for (const auto& [stored, next] : {std::pair{41U, 42U}, {998, 999}, {999, 1}, {0xFFFFFFFF, 1}}) {
        // The next number is the stored one plus 1. After 999 it starts again at 1, as it does
        // from a stored value far out of range.
        settings.printerDataAlt["WlJobNumber"] = DwordValue(stored).bytes;
        // Adding 1000 and dropping the first digit pads with zeros: 42 becomes 1042 and then
        // "042".
        EXPECT_THAT(AppendJobNumberStamp(host, "a"), testing::EndsWith("-" + std::to_string(1000 + next).substr(1)));
        EXPECT_EQ(settings.printerDataAlt["WlJobNumber"], DwordValue(next).bytes);
    }
    EXPECT_EQ(AppendJobNumberStamp(host, ""), "Unknown");
    settings.refusesWrites = true;
    Machine().canFormatTime = false;
    // A counter that cannot be saved gives 000, and a time that cannot be formatted gives 999999.
    // The name is still composed.
    EXPECT_EQ(AppendJobNumberStamp(host, "a"), "a-999999-240305-000");
}

TEST_F(JobName, TheJobNumberCarriesTheLocalTimeOfSubmission) {
    // The job was submitted at 23:59:58 on 31 December in UTC. The machine's local time is an hour
    // ahead, so both the hour and the year change. The clock of the fixture is not used.
    host.jobInfo = JOB_INFO_1W{{}, {2024, 12, 2, 31, 23, 59, 58, 0}};
    EXPECT_EQ(AppendJobNumberStamp(host, "a"), "a-005958-250101-001");
}

TEST_F(JobName, IsCutBetweenCharactersBeforeTheJobNumber) {
    // The suffix has a fixed length of 18, so dropping that many bytes leaves the part of the name
    // that was kept.
    const auto kept = [&](const std::string& name) {
        const std::string numbered = AppendJobNumberStamp(host, name);
        return numbered.substr(0, numbered.size() - kSuffix.size());
    };
    EXPECT_EQ(kept(Times(63, "a")), Times(63, "a"));
    // From 64 bytes on, 62 are kept at most, rounded down to whole characters: 20 of three bytes
    // make 60, and one letter with 30 of two bytes makes 61.
    EXPECT_EQ(kept(Times(64, "a")), Times(62, "a"));
    EXPECT_EQ(kept(Times(30, "語")), Times(20, "語"));
    Machine().ansiCodePage = 932;
    EXPECT_EQ(kept("a" + Times(40, kHyouAnsi.data())), "a" + Times(30, kHyouAnsi.data()));
    EXPECT_EQ(kept(Times(40, "\x88\x9F")), Times(31, "\x88\x9F")) << "its second byte looks like a lead byte";
}

TEST_F(JobName, ItsLineIsConvertedToUtf8OnceAndOnlyForAModelThatTakesIt) {
    job.bNoDateStamp = 1;
    const auto line = [&] { return Sent(&CPDLInit::SendPJL_SETJOBNAME); };
    StoreText(job.szJobNameOverride, "Caf\xE9");
    // Without the model's bit the byte of the code page goes out unchanged.
    EXPECT_EQ(line(), "@PJL SET JOBNAME=\"Caf\xE9\"\r\n");
    model.dwModelFlags4 = kUtf8Names;
    EXPECT_EQ(line(), QuotedLine("JOBNAME", "Café"));
    host.documentName = u"Résumé";
    EXPECT_EQ(line(), QuotedLine("JOBNAME", "Café")) << "whatever the document is called";
    // The end of the job names it in the same converted form as its start.
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_EOJ), "@PJL EOJ NAME=\"Café\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n");

    StoreText(job.szJobNameOverride, "");
    host.documentName = u"Café 報告";
    for (const u32 codePage : {1252, 932}) {
        Machine().ansiCodePage = codePage;
        // A document's name is already UTF-8 at this point. A second conversion would turn the two
        // bytes of "é" into two characters.
        EXPECT_EQ(line(), QuotedLine("JOBNAME", "Café 報告"));
    }
    settings.missing.job = true;
    // Without the job record the line is left out, instead of being sent with an empty name.
    EXPECT_EQ(line(), "");
}

TEST_F(JobName, OnTheFirstAnsiPlatformKeepsOnlyWhatAPanelShows) {
    settings.platformKind = PlatformKind::Ansi;
    Machine().version = {false, 4, 0};
    Machine().ansiCodePage = 932;
    // The bytes 0x81 0x40 are one double-byte character, and both go. If 0x40 were taken alone, an
    // "@" would stay in the name.
    EXPECT_EQ(CPDLInit::ConvertJobNameToUtf8(host, "a\x81\x40z"), "az");
    EXPECT_EQ(CPDLInit::ConvertJobNameToUtf8(host, "\x81\x40"), "No JobName");
    Machine().version.minor = 10;
    EXPECT_EQ(CPDLInit::ConvertJobNameToUtf8(host, kTesutoAnsi), "テスト");
}

TEST_F(JobName, OnTheCodePagePathOnlyANameThatNamesTheWordProcessorIsMeasuredAnew) {
    Machine().ansiCodePage = 932;
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The alphabet has 26 characters but is measured as "doc", so it stays whole. Without its
    // prefix the third text has 20 and is cut to 15. The Paint text loses no prefix, yet it is
    // measured at 21 characters once the removal is on, and its first 15 are "Microsoft Paint".
    const std::tuple<std::string, u32, std::string> cases[] = {
        // The override is measured by the document's name, "doc", whether the removal is on or off.
        {alphabet, 0, alphabet},
        {alphabet, 1, alphabet},
        // With the removal on, a text that holds "Microsoft" is measured anew, prefix or none.
        {"Microsoft Word - ABCDEFGHIJKLMNOPQRST", 1, "ABCDEFGHIJKLMNO"},
        {"Microsoft Paint - ABC", 1, "Microsoft Paint"},
        {"Microsoft Paint - ABC", 0, "Microsoft Paint - ABC"},
    };
    for (const auto& [override, removal, kept] : cases) {
        StoreText(job.szJobNameOverride, override);
        job.dwRemoveAppName = removal;
        EXPECT_EQ(Name(u"doc"), kept + kStamp) << override << ", removal " << removal;
    }
    job.dwRemoveAppName = 0;
    model.dwModelFlags4 = 1U << 19;
    StoreText(job.szJobNameOverride, alphabet);
    EXPECT_EQ(Name(u"doc"), alphabet + kStamp) << "the model's switch counts as the job's";
}

}  // namespace
}  // namespace pcl5e::test
