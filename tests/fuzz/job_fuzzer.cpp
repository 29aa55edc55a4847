// Settings records, names, registry values and printer data, through a whole job.
#include <cstring>
#include <random>

#include "tests/fuzz/fuzz.h"
#include "tests/harness/driver_family.h"

namespace pcl5e::test {
namespace {

// Value names under the client's printer key. They are kept narrow here and widened where
// ChangeSurroundings stores them.
constexpr const char* kHandedOverValues[] = {
    "QdUseJobAccountClient",  "QdUseUserLoginClient",
    "JobJStorageId",          "JobPPId",
    "QdJobStorageAccessCode", "QdPrivatePrintAccessCode",
    "QdJobAccountClient",     "QdUserLoginIDClient",
    "QdUserLoginPassClient",  "QdBoxNumber",
    "QdBoxPassword",          "CustomBoxNum",
    "CustomBoxPass",          "QdVNPMUserID",
    "QdVNPMPassword",         "QdJobEmailClient",
};
constexpr const char* kPrinterData[] = {
    "QdJobAccountClient", "QdUserLoginIDClient",    "QdUserLoginPassClient", "CustomBoxNumber", "ExcelCustomBoxNumber",
    "CustomBoxPassword",  "ExcelCustomBoxPassword", "WlJobNumber",           "WlVMBCount",      "WlVMBData",
    "WlVMBData2",
};
constexpr const char* kMachineSettings[] = {"ScramblerKey", "ScramblerPad", "DefaultAccessCode", "LockKey"};

// Repeated, so that a short input can fill any field to its last byte.
std::string Bytes(Input& input) {
    const std::string piece = input.ConsumeRandomLengthString(120);
    std::string bytes;
    // Half of the choices leave the piece as it is. The largest turns 120 bytes into 36,000.
    for (int i = input.PickValueInArray({1, 1, 1, 1, 2, 7, 40, 300}); i > 0; --i) bytes += piece;
    return bytes;
}

// The second way takes the bytes as raw UTF-16, so lone surrogates and embedded zeros can turn up.
// An odd last byte is dropped: five bytes give two characters.
std::u16string Wide(Input& input) {
    const std::string bytes = Bytes(input);
    if (input.ConsumeBool()) return WidenBytes(bytes);
    std::u16string wide(bytes.size() / 2, 0);
    std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
    return wide;
}

// The field is left unterminated when the text fills it.
template <class Char, size_t size>
void Fill(Input& input, Char (&field)[size]) {
    std::basic_string<Char> text;
    if constexpr (sizeof(Char) == 1) {
        const std::string bytes = Bytes(input);
        // Assigning through iterators converts each char, so that the field may be of another
        // one-byte type.
        text.assign(bytes.begin(), bytes.end());
    } else {
        text = Wide(input);
    }
    // Pads a short text with zeros and cuts a long one, so the copy overwrites the whole field and
    // nothing of its former content stays behind the text.
    text.resize(size);
    text.copy(field, size);
}

// The fields differ in type and length, so they cannot stand in an array to be indexed. Instead
// the fold counts chosen down past each field: from 2 it is compared as 2, 1 and 0, which fills
// the third field, and after that it is negative and matches no more.
template <class... Fields>
void FillOneOf(Input& input, Fields&... fields) {
    int chosen = input.ConsumeIntegralInRange<int>(0, sizeof...(fields) - 1);
    ((chosen-- == 0 ? Fill(input, fields) : void()), ...);
}

// Zeros, small codes and flag words, as real records have them.
template <class Record>
void Scatter(std::minstd_rand& random, Record& record) {
    // Goes by 16-bit words, and the last byte of a record of odd size would stay as it was.
    for (size_t offset = 0; offset + sizeof(u16) <= sizeof record; offset += sizeof(u16)) {
        const auto bits = static_cast<u16>(random() >> 8);
        // For bits of 1000 the choices are 0, 0, 4, 40, 1000, 1000 and 776. Two of the seven are
        // zero, so many fields stay empty.
        const u16 choices[] = {0,    0,    static_cast<u16>(bits % 12),    static_cast<u16>(bits % 80),
                               bits, bits, static_cast<u16>(bits & 0xC30F)};
        std::memcpy(reinterpret_cast<char*>(&record) + offset, &choices[random() % std::size(choices)], sizeof(u16));
    }
}

// Four bytes of input fill all these records. The same seed gives the same content only while the
// records keep their order and sizes, because they all draw from one generator; moving a line
// changes what a saved input means. The legacy options and the system information must exist
// already, while the output option and the watermark are created here.
void ScatterRecords(u32 seed, standin::Settings& settings) {
    std::minstd_rand random(seed);
    Scatter(random, settings.job);
    Scatter(random, settings.model);
    Scatter(random, settings.driver);
    Scatter(random, settings.devMode);
    Scatter(random, settings.outputOption.emplace());
    Scatter(random, settings.watermark.emplace());
    Scatter(random, *settings.legacyOptions);
    Scatter(random, *settings.systemInfo);
    for (int i = 0; i < 4; ++i) {
        Scatter(random, settings.papers.emplace_back());
        Scatter(random, settings.inputBins.emplace_back());
        Scatter(random, settings.outputTrays.emplace_back());
    }
}

// Overwrites one to four bytes at an offset from "from" up to, but not including, "to". Only the
// end of the record cuts the length, so a patch may run past "to": with "to" at 100, one that
// starts at 99 can write bytes 99 to 102. The range must not be empty.
template <class Record>
void Patch(Input& input, Record& record, size_t from = 0, size_t to = sizeof(Record)) {
    const size_t offset = input.ConsumeIntegralInRange(from, to - 1);
    input.ConsumeData(reinterpret_cast<char*>(&record) + offset,
                      std::min(input.ConsumeIntegralInRange<size_t>(1, 4), sizeof record - offset));
}

// The two sibling libraries answer with this text.
std::u16string g_siblingText;

void SetUpMachine(Input& input) {
    ResetMachine();
    // This text is a global that outlives a run, and the fuzzer calls Run many times in one
    // process. Left over, it would make a failure depend on earlier inputs.
    g_siblingText.clear();
    FakeMachine& machine = Machine();
    // Pages 932, 936 and 949 have lead bytes, where one character can take two bytes; 1252 and
    // 1251 have none.
    machine.ansiCodePage = input.PickValueInArray({1252, 932, 936, 949, 1251});
    InstallMachineSettings();
    // The name has to match the end of kPrinterKey, under which ChangeSurroundings puts the
    // handed-over values.
    machine.processHive[kClientRoot].values[u"PrinterName"] = TextValue(u"Office Printer");
    if (input.ConsumeBool()) InstallIpHelper({{192, 168, 0, 7}});
    if (input.ConsumeBool()) TurnTraceOn();

    machine.libraries[u"C:\\Drivers\\ZVPLSWIP.DLL"].Export(
        "GetIPv6AddrStr", +[](char* out) -> i32 {
            // Writes at most 45 characters and a zero, so the caller's buffer needs 46 bytes. The
            // function is exported as a plain pointer and can capture nothing, which is why its
            // text is a global.
            out[WideToNarrow(g_siblingText).copy(out, 45)] = 0;
            return 1;
        });
}

// Makes one change for each call. It takes the system information for granted, so it has to run
// before SetAnswers, which may remove it.
void ChangeRecords(Input& input, standin::Settings& settings) {
    JobSettings& job = settings.job;
    DriverSettings& driver = settings.driver;
    SystemInfoStrings& system = *settings.systemInfo;
    switch (input.ConsumeIntegralInRange(0, 9)) {
        // Some records have two cases, one for the front part alone and one for the whole. The
        // front is thus hit more often than its share of the bytes would give.
        case 0: return Patch(input, job, 0, offsetof(JobSettings, wszPrintMgrUserId));
        case 1: return Patch(input, job);
        case 2: return Patch(input, settings.model, offsetof(MdBase, wPdlCode));
        case 3: return Patch(input, driver, 0, offsetof(DriverSettings, dwLanguage) + 4);
        case 4: return Patch(input, driver);
        // Starts behind the device name, the versions and the sizes of the DEVMODEW, which this
        // patch leaves alone.
        case 5: return Patch(input, settings.devMode, offsetof(DEVMODEW, dmFields));
        case 6: return Patch(input, settings.outputOption ? *settings.outputOption : settings.outputOption.emplace());
        case 7:
            return FillOneOf(input, job.szCustomJobName, job.szMailboxName, job.szBoxName, job.szSendAddr,
                             job.szOperatorMsg, job.szJobNameOverride, job.szUserBoxPassword, job.wszPrintMgrUserId,
                             job.szJobName2);
        case 8:
            return FillOneOf(input, driver.szAccountCode, driver.szLoginId0, driver.szLoginPassword0, driver.szLoginId1,
                             driver.szLoginPassword1, driver.szLoginIdAlt, driver.wszVnpmInfo1, driver.wszVnpmInfo2,
                             driver.wszNoticeAddress, driver.szUserName, driver.szDisplayText,
                             driver.wszNoticeAddressAlt, driver.wszUserName, driver.szStampText);
        default: return FillOneOf(input, system.wszOsVersion, system.wszPrinterModel, system.wszPageOrientation);
    }
}

void ChangeSurroundings(Input& input, standin::Device& host) {
    FakeMachine& machine = Machine();
    standin::Settings& settings = host.settings;
    const auto value = [&] { return input.ConsumeBool() ? BinaryValue(Bytes(input)) : TextValue(Wide(input)); };
    switch (input.ConsumeIntegralInRange(0, 13)) {
        case 0: host.documentName = Wide(input); break;
        case 1: machine.userName = Wide(input); break;
        case 2: machine.processPath = Wide(input); break;
        case 3: (input.ConsumeBool() ? machine.dnsUserName : machine.samUserName) = {Bytes(input)}; break;
        case 4: (input.ConsumeBool() ? settings.printerName : settings.driverDirectory) = Wide(input); break;
        case 5: g_siblingText = Wide(input); break;
        case 6: settings.userValues[u"QdVnmSiteServerHost"] = Wide(input); break;
        case 7:
            // Reaches three groups of ten string numbers: 500 to 509, 2200 to 2209 and 8920 to
            // 8929.
            settings.strings[input.PickValueInArray({500, 2200, 8920}) + input.ConsumeIntegral<u8>() % 10] =
                Wide(input);
            break;
        case 8: machine.processHive[kClientRoot].values[u"PrinterName"] = value(); break;
        case 9: MachineSetting(input.PickValueInArray(kMachineSettings)) = value(); break;
        case 10:
            machine.processHive[kPrinterKey].values[WidenBytes(input.PickValueInArray(kHandedOverValues))] =
                BinaryValue(Bytes(input));
            break;
        case 11:
            (input.ConsumeBool() ? settings.printerData
                                 : settings.printerDataAlt)[input.PickValueInArray(kPrinterData)] =
                BinaryValue(Bytes(input)).bytes;
            break;
        case 12:
            // The pointers of a JOB_INFO_1W all lie before Submitted. Random bytes in one of them
            // would send its reader to a wild address.
            Patch(input, host.jobInfo ? *host.jobInfo : host.jobInfo.emplace(), offsetof(JOB_INFO_1W, Submitted));
            break;
        default: Patch(input, host.pageInfo);
    }
}

// Bits 0 to 6 are single switches, and the top byte names what is lacking, but it counts only when
// bit 7 is set. So 0x10000080 takes away the settings, while 0x10000000 takes away nothing.
void SetAnswers(u32 answers, standin::Device& host) {
    standin::Settings& settings = host.settings;
    settings.newFinisher = Bit(answers, 0);
    settings.colorJob = Bit(answers, 1);
    settings.clientJob = Bit(answers, 2);
    settings.boxSourceFlag = Bit(answers, 3);
    settings.boxSourceMode = Bit(answers, 4);
    settings.platformKind = Bit(answers, 5) ? PlatformKind::Ansi : PlatformKind::Nt;
    host.failsCreation = Bit(answers, 6);
    settings.languageId = Bits(answers, 8, 15);
    host.copyCount = Bits(answers, 16, 23);
    const u32 lacking = Bit(answers, 7) ? Bits(answers, 24, 31) : 0;
    settings.missing = {Bit(lacking, 0), Bit(lacking, 1), Bit(lacking, 2), Bit(lacking, 3)};
    host.hasSettings = !Bit(lacking, 4);
    if (Bit(lacking, 5)) settings.legacyOptions.reset();
    if (Bit(lacking, 6)) settings.systemInfo.reset();
    if (Bit(lacking, 7)) settings.fileNames.reset();
}

}  // namespace

void Run(Input& input) {
    SetUpMachine(input);
    TestJob job;
    // A seed of zero, which an exhausted input also gives, keeps the records as TestJob made them.
    if (const auto seed = input.ConsumeIntegral<u32>()) ScatterRecords(seed, job.settings);
    // This and the answers are drawn before the loop, which uses up all the input that is left.
    const auto laterPages = input.ConsumeIntegral<u8>();
    const auto answers = input.ConsumeIntegral<u32>();
    while (input.remaining_bytes() != 0) {
        input.ConsumeBool() ? ChangeRecords(input, job.settings) : ChangeSurroundings(input, job.host);
    }
    SetAnswers(answers, job.host);  // Last, since it may take away records that the changes need.

    FakePrintManager manager;
    // Copied after the last change, so the print manager answers with the final text.
    manager.password = g_siblingText;

    // Bit 5 of laterPages sets the second page's entry, and bits 0 to 2 go to EndPage, one for
    // each page. A value of 0x22 gives the second page both.
    job.host.pageEntries = {{1, 0}, {2, laterPages & 0x20U}, {3, 0x10}};
    job.StartDoc();
    for (int page = 0; page < 3; ++page) {
        job.StartPage();
        job.EndPage(Bit(laterPages, page));
    }
    job.EndDoc();

    // A line that some text had smuggled in would be one more than these.
    const Stream stream = RequireWellFormed(job.host.output);
    Require(stream.Count("ENTER LANGUAGE") == stream.Count("E"), "a reset for each header");
    Require(stream.Count("JOB NAME") <= 2 && stream.Count("EOJ NAME") <= 2, "at most two jobs");
    Require(job.host.createdSurfaces.empty() && job.host.savedStates == 0, "the host has all its things back");
}

}  // namespace pcl5e::test
