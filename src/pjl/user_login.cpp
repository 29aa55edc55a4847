// The id and password with which the job logs in to the printer.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/hand_over.h"
#include "pjl/pjl_line.h"
#include "pjl/scrambler.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxLoginText = 647;
constexpr size_t kMaxEscapedText = 511;

struct Login {
    std::string_view id;
    std::string_view password;
};

Login LoginOfSettings(const DriverSettings& driver, const MdBase& model) {
    Login login;
    switch (model.Login()) {
        case LoginSource::First: login = {TextOf(driver.szLoginId0), TextOf(driver.szLoginPassword0)}; break;
        case LoginSource::Second: login = {TextOf(driver.szLoginId1), TextOf(driver.szLoginPassword1)}; break;
    }
    if (model.TakesAlternateLoginId()) login.id = TextOf(driver.szLoginIdAlt);
    return login;
}

std::string PasswordOf(std::span<const u8> value, bool isPlain) {
    return isPlain ? TextOfValue(value, kMaxLoginText) : CCodeScrambler().Unscramble(value, kPasswordFieldSize);
}

bool IsUseUserLoginClient(const CPDLInit& init, CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    return driver && driver->bUserLogin != 0 && !driver->HasJobAccounting() &&
           !init.GetJobAccountID(device, "QdUseUserLoginClient").empty();
}

}  // namespace

void CPDLInit::SendPJL_SETKLOGIN(CApiHostDevice& device) const {
    const DriverSettings* driver = DriverOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!driver || !model || driver->bUserLogin == 0 || driver->bPrintManagerLogin != 0) return;

    const bool isClientJob = IsClientJob(device);
    const bool isSandboxed = isClientJob && RunsInSandboxedBrowser() && !IsUseUserLoginClient(*this, device);
    const auto handed = [&](const char* name, bool mayBePrinterData) {
        std::vector<u8> value = isClientJob ? GetUserRegValue(device, name) : std::vector<u8>();
        return value.empty() && mayBePrinterData ? ReadPrinterData(device, name) : value;
    };
    const bool isPlain = driver->TakesPlainLoginData();
    const std::vector<u8> id =
        handed("QdUserLoginIDClient", !isPlain && (!isClientJob || (isSandboxed && model->TakesAlternateLoginId())));
    const std::vector<u8> password =
        handed("QdUserLoginPassClient", !isClientJob || (isSandboxed && model->Login() == LoginSource::Second));

    const Login own = LoginOfSettings(*driver, *model);
    PjlWriter pjl(device);
    pjl.Escaped("KLOGINID", id.empty() ? own.id : TextOfValue(id, kMaxLoginText), kMaxEscapedText);
    pjl.Escaped("KLOGINPWD", password.empty() ? own.password : PasswordOf(password, isPlain), kMaxEscapedText);
}

}  // namespace pcl5e
