// The lines that say who printed: the user's name and Windows domain.
#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "platform/account.h"
#include "platform/code_pages.h"
#include "platform/system.h"
#include "support/name_text.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxUserName = 259;
constexpr size_t kMaxWideUserName = 503;  // bytes of UTF-8
constexpr u32 kLogonNameSize = 31;        // the size told to the host
constexpr const char* kNoUserName = "No UserName";

// Where the system keeps the name of whoever logged on last.
struct LogonValue {
    const char* key;
    const char* name;
};
constexpr LogonValue kNtLogon{"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon", "DefaultUserName"};
constexpr LogonValue kAnsiLogon{"Network\\Logon", "username"};

// The host may fill all the bytes it is told of without ending the text, so the text is read within them. The panel's
// buffer has a byte more than it tells, which ends such a text.
template <size_t kBufferSize>
std::string LogonName(CApiHostDevice& device, const LogonValue& value) {
    char name[kBufferSize] = {};
    u32 size = kLogonNameSize;
    if (!device.ReadRegistryValue(RegistryRoot::LocalMachine, value.key, value.name, name, &size)) return {};
    return std::string(TextOf(name));
}

const char* NameOfUnknownAccount(const MdBase& model) {
    return model.VariantCode() == ModelVariant::NumbersJobs ? "Unknown" : kNoUserName;
}

bool SendsWideUserName(const DriverSettings* driver) {
    return driver && driver->bWideUserName != 0 && driver->bPrintManagerLogin == 0;
}

void SendPJL_SETUSERNAMEW(CApiHostDevice& device) {
    const std::u16string_view wide = TextOf(OrBlank(DriverOf(device)).wszUserName);
    PjlWriter(device).Quoted("USERNAME", CutName(WideToMultiByte(wide, platform::kUtf8CodePage), kMaxWideUserName));
}

std::string UserName(CApiHostDevice& device) {
    if (const DriverSettings* driver = DriverOf(device); driver && driver->szUserName[0] != 0) {
        return CutName(TextOf(driver->szUserName), kMaxUserName);
    }
    const MdBase* model = ModelRecordOf(device);
    if (model && model->TakesUserNameFromLogon()) return LogonName<kLogonNameSize>(device, kNtLogon);
    if (model && model->TakesUserNameFromAccount()) {
        if (const auto account = platform::UserName()) return CutName(ToUtf8(*account), kMaxUserName);
        return NameOfUnknownAccount(*model);
    }
    return kNoUserName;
}

void TraceMissingDomain(const platform::QualifiedName& answer) {
    const auto error = static_cast<int>(answer.error);
    if (answer.failedOnSecondTry) {
        DebugTrace("    *** Cannot retrieve domain name. Error = %d.\n", error);
    } else if (answer.error != platform::kErrorNoneMapped) {
        DebugTrace("    *** Cannot retrieve domain name. Error = %d\n", error);
    } else if (const u32 second = platform::QualifiedUserName(platform::NameForm::SamCompatible).error; second != 0) {
        // An account that has only the second form is a local one, which is no fault.
        DebugTrace("    *** Cannot retrieve domain name. Error1 = %d, Error2 = %d\n", error, static_cast<int>(second));
    }
}

}  // namespace

void CPDLInit::SendPJL_SETUSERNAME(CApiHostDevice& device) {
    if (SendsWideUserName(DriverOf(device))) return SendPJL_SETUSERNAMEW(device);
    PjlWriter(device).Quoted("USERNAME", UserName(device));
}

// Unlike the USERNAME line's, this name is always ANSI, and may be empty.
std::string CPDLInit::PanelUserName(CApiHostDevice& device) {
    const std::string_view typed = TextOf(OrBlank(DriverOf(device)).szUserName);
    if (!typed.empty()) return std::string(typed);
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (model.TakesUserNameFromLogon())
        return LogonName<kLogonNameSize + 1>(device, platform::GetSystemVersion().isNt ? kNtLogon : kAnsiLogon);
    if (model.TakesUserNameFromAccount()) return platform::UserNameAnsi().value_or(NameOfUnknownAccount(model));
    return {};
}

void CPDLInit::SendPJL_DOMAINNAME(CApiHostDevice& device) {
    const platform::QualifiedName name = platform::QualifiedUserName(platform::NameForm::DnsDomain);
    if (name.error != 0) {
        TraceMissingDomain(name);
        return;
    }
    DebugTrace("CPDLInit::SendPJL_DOMAINNAME() complete domainname-username = %s", name.text.c_str());
    const size_t backslash = name.text.find('\\');
    if (backslash == std::string::npos) {
        DebugTrace("    *** No domain name retrieved. \n");
        return;
    }
    const std::string domain = name.text.substr(0, backslash);
    PjlWriter(device).Comment("USERDOMAIN:", TakesUtf8Names(device) ? ConvertJobNameToUtf8(device, domain) : domain,
                              ";");
}

}  // namespace pcl5e
