// The rules that the writers share, and their answers when the host lacks what they ask for.
#include "host/job_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "standin/device.h"

namespace pcl5e::test {
namespace {

struct JobRules : testing::Test {
    standin::Device host;
    standin::Settings& settings = host.settings;
};

TEST_F(JobRules, ScaledJobPrintsOnTheListedPaper) {
    settings.devMode.dmPaperSize = 5;
    const std::pair<u32, Paper> cases[] = {
        {100U << 7 | 100U << 19 | 0x7F, Paper::Legal},
        {1U << 31, Paper::Legal},
        {99U << 7 | 100U << 19, Paper::A4},
        {100U << 7 | 2148U << 19, Paper::A4},
    };
    for (const auto& [zoom, paper] : cases) {
        settings.job.dwZoom = zoom;
        EXPECT_EQ(JobPaperCode(host), paper) << zoom;
    }
    // The first index past the end of the list.
    settings.job.wPaperIndex = settings.papers.size();
    EXPECT_EQ(JobPaperCode(host), Paper::Custom);
}

TEST_F(JobRules, TheJobHeedsTheLanguageOverrideOnlyWhenItIsExactly1) {
    settings.languageId = 0x0407;
    settings.driver.dwLanguage = 0x0411;
    // The value 2 tells the two rules apart: the user interface turns Japanese for any nonzero
    // override, while the job stays German.
    for (const u8 override : {0, 1, 2}) {
        settings.driver.bLanguageOverride = override;
        EXPECT_EQ(LanguageOf(UiLanguageId(settings)), override == 0 ? Language::German : Language::Japanese);
        EXPECT_EQ(JobLanguage(host), override == 1 ? Language::Japanese : Language::German);
    }
}

TEST_F(JobRules, PrinterDataIsReadWholeFromItsOwnStore) {
    // More than 65535 bytes, so a length kept in 16 bits would cut it. It is also no four-byte
    // number, hence the nullopt below.
    settings.printerData["Value"].assign(70000, 7);
    settings.printerDataAlt["Value"] = {1, 2, 0, 0};
    EXPECT_EQ(ReadPrinterData(host, "Value"), settings.printerData["Value"]);
    EXPECT_EQ(ReadPrinterNumber(host, "Value"), std::nullopt);
    EXPECT_EQ(ReadPrinterNumber(host, "Value", DataStore::Alternate), 0x0201U);
    EXPECT_TRUE(ReadPrinterData(host, "Other").empty());
}

TEST_F(JobRules, AHostStringThatFillsItsBufferIsCutWithinIt) {
    // Fills the whole capacity and writes no terminator, so one place is lost to it: 31 characters
    // of 32.
    settings.loadString = [](u32, char16_t* buffer, u32 capacity) { std::fill_n(buffer, capacity, u'x'); };
    EXPECT_EQ(HostString(settings, 7, 32), std::u16string(31, u'x'));
    EXPECT_EQ(HostString(settings, 7), std::u16string(259, u'x'));
}

// The second job name, taken when the custom one is empty, has the bytes from 4356 up to the next field at 4618.
TEST_F(JobRules, TheSecondJobNameIsReadToTheEndOfItsFieldAndNoFurther) {
    char* field = reinterpret_cast<char*>(&settings.job) + 4356;
    std::fill_n(field, 4618 - 4356, 'n');
    field[261] = 0;
    EXPECT_EQ(settings.job.CustomJobName(), std::string(261, 'n'));
    // Without a zero the length must come from the field size, 4618 - 4356 = 262. A 'z' at the end
    // would show a read into the next field.
    field[261] = 'n';
    settings.job.bChinaRedAllowed = 'z';
    EXPECT_EQ(settings.job.CustomJobName(), std::string(262, 'n'));
}

TEST_F(JobRules, HostWithoutSettingsGivesThePlainAnswers) {
    host.hasSettings = false;
    // Marks the page as landscape, so the false below comes from the missing settings.
    host.pageInfo.dwPageFlags = 2 << 4;
    EXPECT_EQ(PaperAt(host, 0), nullptr);
    EXPECT_EQ(JobPaperCode(host), Paper::Custom);
    EXPECT_FALSE(IsLandscapePage(host) || IsCollationAsked(host) || IsDuplexJob(host));
    EXPECT_EQ(PrintResolution(host), 600);
    EXPECT_EQ(JobLanguage(host), Language::English);
}

}  // namespace
}  // namespace pcl5e::test
