// A text file with a line for each job of the last 30 days: when, which document, how many colour and mono pages.
#include <algorithm>
#include <charconv>

#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/job_time.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "support/name_text.h"
#include "support/numbers.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeader = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
constexpr i64 kDaysKept = 30;
constexpr size_t kMaxDocumentName = 80;
constexpr size_t kMaxAnsiPlatformDocumentName = 259;

bool IsColorPageCounterLog() {
    const auto value = platform::ReadMachineValue(kSharedFilesKey, "IsColorPageCounterLog");
    return value && value->bytes == std::vector<u8>{1, 0, 0, 0};
}

platform::File OpenLog(bool onAnsiPlatform) {
    const std::u16string directory = platform::SystemDirectory();
    if (directory.empty()) return {};
    return platform::File::OpenOrCreate(directory +
                                        (onAnsiPlatform ? u"\\ZVACNT.log" : u"\\spool\\drivers\\w32x86\\ZVACNT.log"));
}

i16 CopiesOf(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    if (settings && settings->GetPlatformKind() == PlatformKind::Ansi) return static_cast<i16>(device.GetCopyCount());
    const JobSettings* job = CurrentJobOf(device);
    return static_cast<i16>(job ? job->wCopies : 1);
}

// 0 where the record holds no number.
u16 NumberAt(std::string_view record, size_t start, size_t length) {
    const std::string_view digits = record.substr(std::min(start, record.size()), length);
    u16 number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// A record starts with YYYY/MM/DD.
bool IsExpired(std::string_view record, const platform::DateTime& today) {
    const i32 year = NumberAt(record, 0, 4);
    if (today.year - year >= 2) return true;
    i64 day = GetDayOfYear(today.year, today.month, today.day);
    if (today.year - year == 1) day += GetDayOfYear(year, 12, 31);
    return day - GetDayOfYear(year, NumberAt(record, 5, 2), NumberAt(record, 8, 2)) > kDaysKept;
}

size_t NextLine(std::string_view text, size_t start) {
    const size_t end = text.find(kLineEnd, start);
    return end == std::string_view::npos ? text.size() : end + kLineEnd.size();
}

// Drops the expired records at the front of the log, which holds `content` before and after.
bool ManageColorCountLog(platform::File& log, std::string& content) {
    const platform::DateTime today = platform::LocalTime();
    const std::string_view text = content;
    const size_t first = NextLine(text, 0);
    size_t kept = first;
    while (kept < text.size() && IsExpired(text.substr(kept), today)) kept = NextLine(text, kept);
    if (kept == first || log.Replace(content.erase(first, kept - first))) return true;
    DebugTrace("CPDLInit::ManageColorCountLog(): Error writing to log file.\n");
    return false;
}

bool CreateColorCountHeader(platform::File& log) {
    if (log.Append(kHeader)) return true;
    DebugTrace("CPDLInit::CreateColorCountHeader(): Error writing to log file.\n");
    return false;
}

std::string Record(const platform::DateTime& time, std::string document, i64 colorPages, i64 monoPages) {
    // Whoever names a document must not be able to add records, which a line end would start.
    std::replace_if(
        document.begin(), document.end(), [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    return Decimal(time.year) + '/' + Decimal(time.month, 2) + '/' + Decimal(time.day, 2) + ' ' +
           platform::FormatTimeOfDay(time) + ", " + document + ", Color = " + Decimal(colorPages) +
           ", Mono = " + Decimal(monoPages);
}

}  // namespace

bool CPDLInit::CreateColorCountLog(CApiHostDevice& device, u32 colorPages, u32 monoPages) {
    // The first record of a job of several copies counts them all.
    const i64 copies = CopiesOf(device);
    if (m_bColorCountLogged) return true;
    m_bColorCountLogged = copies > 1;
    if (!IsColorPageCounterLog()) return true;

    const bool onAnsiPlatform = device.GetPlatformKind() == PlatformKind::Ansi;
    platform::File log = OpenLog(onAnsiPlatform);
    std::optional<std::string> content = log ? log.ReadAll() : std::nullopt;
    if (!content) {
        DebugTrace("CPDLInit::CreateColorCountLog(): Error opening log file.\n");
        return false;
    }
    if (!(content->empty() ? CreateColorCountHeader(log) : ManageColorCountLog(log, *content))) return false;

    const platform::DateTime submitted = SubmissionTime(device);
    const std::u16string_view document = TextAt(device.GetDocumentName());
    const std::string name = onAnsiPlatform ? CutName(CopyString(document), kMaxAnsiPlatformDocumentName)
                                            : CutName(ToAnsi(document), kMaxDocumentName);
    const std::string separator(content->empty() || content->ends_with(kLineEnd) ? "" : kLineEnd);
    if (log.Append(separator + Record(submitted, name, colorPages * copies, monoPages * copies))) {
        return true;
    }
    DebugTrace("CPDLInit::CreateColorCountLog(): Error writing to log file.\n");
    return false;
}

}  // namespace pcl5e
