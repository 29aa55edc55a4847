// The fake machine's user, process, addresses and time zone.
#include <ctime>
#include <utility>

#include "platform/code_pages.h"
#include "support/numbers.h"
#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::test {

// Answers questions about the user, the process, the network and the time from the machine's
// fields. InstallIpHelper stores the address table and also puts a library into the system
// directory's map, where Library::FromSystemDirectory finds it. The export it adds is an empty
// function: ReadAddressTable and ReadAdapters use the library just as proof that it was loaded,
// and take their answers from the machine.
FakeLibrary& InstallIpHelper(std::vector<platform::Ipv4Address> addressTable) {
    Machine().addressTable = std::move(addressTable);
    FakeLibrary& library = Machine().systemLibraries[u"iphlpapi.dll"];
    library.exports[platform::kAddressTableExport] = [] {};
    return library;
}

}  // namespace pcl5e::test

namespace pcl5e::platform {
namespace {

using test::Machine;

// An empty string stands for a failed format, which a test brings about by clearing canFormatTime.
std::string FormatTime(const DateTime& time, const std::string& separator) {
    if (!Machine().canFormatTime) return {};
    return Decimal(time.hour, 2) + separator + Decimal(time.minute, 2) + separator + Decimal(time.second, 2);
}

}  // namespace

std::optional<std::u16string> UserName() {
    return Machine().userName;
}

std::optional<std::string> UserNameAnsi() {
    if (!Machine().userName) return std::nullopt;
    return ToMultiByte(*Machine().userName, kSystemCodePage);
}

QualifiedName QualifiedUserName(NameForm form) {
    return form == NameForm::DnsDomain ? Machine().dnsUserName : Machine().samUserName;
}

std::u16string ProcessPath() {
    return Machine().processPath;
}

std::string ProcessPathAnsi() {
    return ToMultiByte(Machine().processPath, kSystemCodePage);
}

std::vector<Ipv4Address> ReadAddressTable(const Library& ipHelper) {
    return ipHelper ? Machine().addressTable : std::vector<Ipv4Address>();
}

// Gives nullopt both without the library and when the test has set no adapters.
std::optional<std::vector<Adapter>> ReadAdapters(const Library& ipHelper) {
    return ipHelper ? Machine().adapters : std::nullopt;
}

std::optional<DateTime> UtcToLocal(const DateTime& utc) {
    // Years before 1601 are refused because Windows file times begin there.
    if (utc.year < 1601 || utc.month < 1 || utc.month > 12 || utc.day < 1 || utc.day > 31) return std::nullopt;
    std::tm time{};
    time.tm_year = utc.year - 1900;
    time.tm_mon = utc.month - 1;
    time.tm_mday = utc.day;
    time.tm_hour = utc.hour;
    // The sum may pass 59 or fall below 0. With 60 minutes ahead, 23:30 becomes hour 23 and minute
    // 90, which the next call turns into 00:30 of the following day.
    time.tm_min = utc.minute + Machine().minutesAheadOfUtc;
    time.tm_sec = utc.second;
    // It also fills in tm_wday, which is read below, and it ignores the time zone of the computer
    // that runs the tests.
    timegm(&time);  // Carries what ran over into the larger units.
    const auto word = [](int value) { return static_cast<u16>(value); };
    return DateTime{word(time.tm_year + 1900), word(time.tm_mon + 1), word(time.tm_wday), word(time.tm_mday),
                    word(time.tm_hour),        word(time.tm_min),     word(time.tm_sec),  utc.millisecond};
}

std::string FormatTimeDigits(const DateTime& time) {
    return FormatTime(time, "");
}

std::string FormatTimeOfDay(const DateTime& time) {
    return FormatTime(time, ":");
}

}  // namespace pcl5e::platform
