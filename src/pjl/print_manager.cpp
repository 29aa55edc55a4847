// The login of a job that is printed under the print manager, whose client library has to be installed for it.
#include "host/print_manager.h"

#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/hand_over.h"
#include "pjl/pjl_line.h"
#include "pjl/scrambler.h"
#include "pjl/sibling_library.h"
#include "platform/user_registry.h"
#include "support/name_text.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

// The host's conversions are told no size here, so each gets room for the longest result there can be.
std::u16string PrinterKeyOf(CApiHostSettings& settings, const std::u16string& printerName) {
    constexpr size_t kMaxBytesPerUnit = 3;
    std::string narrowName(printerName.size() * kMaxBytesPerUnit + kMaxPath, 0);
    settings.WideToNarrow(narrowName.data(), printerName.c_str());
    const std::string narrowPath = PrinterKeyPath(settings, UpToTerminator<char>(narrowName));
    std::u16string path(narrowPath.size() + kMaxPath, 0);
    settings.NarrowToWide(path.data(), narrowPath.c_str());
    return std::u16string(UpToTerminator<char16_t>(path));
}

std::u16string GetPolicyManagerKey(CApiHostSettings& settings) {
    const std::u16string firstName(TextAt(settings.GetPrinterName()));
    std::u16string key = PrinterKeyOf(settings, firstName);
    if (!platform::UserKey::OpenOrCreate(key)) {
        const std::u16string secondName(TextAt(settings.GetPrinterNameAlt()));
        if (secondName != firstName) key = PrinterKeyOf(settings, secondName);
    }
    char16_t root[kMaxPath] = {};
    settings.CopyWideString(root, u"HKEY_CURRENT_USER\\");
    return std::u16string(TextOf(root)) + key + u"\\PolicyManager";
}

std::u16string PasswordOf(CApiPrintManagerClient& client) {
    char16_t password[kMaxPath] = {};
    u32 size = kMaxPath;
    client.GetItem(PrintManagerItem::Password, password, &size);
    return std::u16string(TextOf(password));
}

std::u16string SiteServerHost(CApiHostSettings& settings) {
    constexpr const char16_t* kName = u"QdVnmSiteServerHost";
    u32 size = 0;
    settings.ReadUserValueW(kName, nullptr, &size);
    if (size == 0 || size > kMaxPrinterDataSize) return {};
    // Enough whether the host counts bytes or characters.
    std::u16string host(size, 0);
    if (!settings.ReadUserValueW(kName, host.data(), &size)) return {};
    host.resize(UpToTerminator<char16_t>(host).size());
    DebugTraceW(u"PDLInit::SendPJL_SETZVPM2 - wszSiteServerIP = %s\n", {host});
    return host;
}

void SendPrintManagerLogin(const CPDLInit& init, CApiHostDevice& device, CApiHostSettings& settings,
                           CApiPrintManagerClient& client) {
    const DriverSettings* driver = DriverOf(device);
    const JobSettings* job = CurrentJobOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!driver || !job || !model) return;
    const auto handed = [&](const char* name) {
        return driver->TakesPrintManagerLoginFromClient() ? init.GetJobAccountID(device, name) : std::vector<u8>();
    };

    const std::vector<u8> handedId = handed("QdVNPMUserID");
    const std::string id = handedId.empty() ? ToUtf8(TextOf(job->wszPrintMgrUserId)) : TextOfValue(handedId);

    if (model->HasPrintManagerPolicy()) {
        client.SetItem(PrintManagerItem::PolicyKey, GetPolicyManagerKey(settings).c_str());
    }
    const std::vector<u8> handedPassword = handed("QdVNPMPassword");
    std::string password = TextOfValue(handedPassword);
    if (handedPassword.empty()) {
        password = model->HasPrintManagerPolicy()
                       ? init.CopyString(PasswordOf(client))
                       : CCodeScrambler().Unscramble(job->abPrintMgrPassword, kPasswordFieldSize);
    }

    PjlWriter pjl(device);
    pjl.Escaped("KLOGINID", id);
    pjl.Escaped("KLOGINPWD", password);
    if (driver->bSiteServerIp != 0) {
        const std::string host = init.CopyString(SiteServerHost(settings));
        DebugTrace("PDLInit::SendPJL_SETZVPM2 - szSiteServerIP = %s\n", host.c_str());
        pjl.Escaped("SITESERVERIP", host);
    }
}

}  // namespace

void CPDLInit::SendPJL_SETZVPM2(CApiHostDevice& device) const {
    CApiHostSettings* settings = device.GetSettings();
    const DriverSettings* driver = DriverOf(device);
    CApiHostFileNames* fileNames = settings ? settings->GetFileNames() : nullptr;
    if (!fileNames) return;

    char16_t buffer[kMaxPath] = {};
    fileNames->FormatModuleFileName(u"ZVPC60_%s.dll", buffer, kMaxPath);
    const std::u16string fileName(TextOf(buffer));
    if (!driver || driver->bPrintManager == 0) return;

    // In this order, so that the object is destroyed while its code is still loaded.
    const platform::Library library = LoadSiblingLibrary(*settings, fileName);
    const auto getClass = library.Find<GetPrintManagerClass>("GetClass");
    const HostOwned<CApiPrintManagerClient> client(getClass ? getClass(fileName.c_str()) : nullptr);
    if (client && driver->bPrintManagerLogin != 0) SendPrintManagerLogin(*this, device, *settings, *client);
}

}  // namespace pcl5e
