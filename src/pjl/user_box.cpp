// The lines that put the job into a numbered box on the printer.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/hand_over.h"
#include "pjl/pjl_line.h"
#include "support/name_text.h"
#include "support/numbers.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxBoxPassword = 16;
constexpr size_t kBoxNumberDigits = 4;

enum class BoxSource {
    Settings,
    Client,       // a specific box that a client application names
    Spreadsheet,  // a specific box in the printer data, else that of the settings
    Prompt,       // a box that a client application asked the user for, good for one job
};

// The names under which one of a box's two values is handed over.
struct BoxValue {
    const char* ofClient;
    const char* ofSpreadsheet;
    const char* ofSpreadsheetAlt;
    const char* ofPrompt;
    const char* traceName;
};
constexpr BoxValue kNumber{"CustomBoxNum", "CustomBoxNumber", "ExcelCustomBoxNumber", "QdBoxNumber", "dwBoxNumberData"};
constexpr BoxValue kPassword{"CustomBoxPass", "CustomBoxPassword", "ExcelCustomBoxPassword", "QdBoxPassword",
                             "dwBoxPasswordData"};

bool IsSpreadsheet(std::u16string_view document) {
    return document.find(u".xls") != std::u16string_view::npos || document.find(u".csv") != std::u16string_view::npos;
}

BoxSource SourceOf(const JobSettings& job, std::u16string_view document) {
    if (!job.HasSpecificUserBox()) return BoxSource::Prompt;
    if (IsSpreadsheet(document)) return BoxSource::Spreadsheet;
    return job.wUserBoxNumber != 0 && !RunsInProcess(u"explorer.exe") ? BoxSource::Settings : BoxSource::Client;
}

std::vector<u8> ReadSpreadsheetValue(CApiHostSettings& settings, const BoxValue& names) {
    const char* name = settings.GetBoxSourceMode() ? names.ofSpreadsheetAlt : names.ofSpreadsheet;
    const bool inMainStore = settings.GetBoxSourceFlag() && !settings.IsClientJob();
    return ReadPrinterData(settings, name, inMainStore ? DataStore::Main : DataStore::Alternate);
}

// The low 16 bits of a little-endian number.
u16 BoxNumberOf(std::span<const u8> value) {
    return static_cast<u16>((value.empty() ? 0 : value[0]) | (value.size() < 2 ? 0 : value[1] << 8));
}

}  // namespace

void CPDLInit::SendPJL_SETUSERBOX(CApiHostDevice& device) const {
    CApiHostSettings* settings = device.GetSettings();
    const DriverSettings* driver = DriverOf(device);
    const JobSettings* job = JobSettingsOf(device);
    if (!settings || !driver || !job || !driver->HasStorageDevice() || !job->GoesToUserBox()) return;

    const std::u16string_view document = TextAt(device.GetDocumentName());
    DebugTraceW(u"Document name: %s", {document});
    const BoxSource source = SourceOf(*job, document);
    const bool isPrompt = source == BoxSource::Prompt;

    // Nothing when the settings' own value counts.
    const auto take = [&](const BoxValue& names) -> std::optional<std::vector<u8>> {
        if (source == BoxSource::Settings) return std::nullopt;
        std::vector<u8> value = source == BoxSource::Spreadsheet
                                    ? ReadSpreadsheetValue(*settings, names)
                                    : GetJobAccountID(device, isPrompt ? names.ofPrompt : names.ofClient);
        if (isPrompt && !driver->KeepsPromptedBoxValues()) settings->DeleteUserValue(names.ofPrompt);
        DebugTrace("PDLInit::SendPJL_SETUSERBOX%s - %s = %d\n", isPrompt ? "PROMPT" : "SPECIFIC", names.traceName,
                   static_cast<int>(value.size()));
        CPDLInit::DeleteUserRegValue(kHandOverKey, kClientPrinterName);
        if (value.empty() && source == BoxSource::Spreadsheet) return std::nullopt;
        return value;
    };

    PjlWriter pjl(device);
    pjl.Set("HOLD", "KUSERBOX", PjlEnd::CrLf);
    const auto handedNumber = take(kNumber);
    const u16 number = handedNumber ? BoxNumberOf(*handedNumber) : job->wUserBoxNumber;
    DebugTrace("PDLInit::SendPJL_SETUSERBOX - wBoxNumber = %d\n", number);
    pjl.Quoted("KUSERBOXID", Decimal(number, kBoxNumberDigits));

    const auto handedPassword = take(kPassword);
    const std::string password(handedPassword ? TextOfValue(*handedPassword) : TextOf(job->szUserBoxPassword));
    // Between characters: the first byte of one, left alone before the closing quote, can swallow it.
    pjl.Escaped("KUSERBOXPASSWORD", CutName(password, kMaxBoxPassword));
}

}  // namespace pcl5e
