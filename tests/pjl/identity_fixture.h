// A host, a client application and a print manager for the writers of the job's identity.
#pragma once

#include <gmock/gmock.h>

#include "module/pdl_init.h"
#include "standin/device.h"
#include "standin/function_table.h"
#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/scramble.h"

namespace pcl5e::test {

inline const std::u16string kClientRoot = u"SOFTWARE\\Vantrel Oska";
inline const std::u16string kPrinterKey = kClientRoot + u"\\Office Printer";
inline const std::string kLogonNameValue = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\DefaultUserName";

inline platform::RegistryValue& MachineSetting(const std::string& name) {
    return Machine().machineValues["SOFTWARE\\Vantrel Oska\\Shared Files\\" + name];
}

inline void InstallMachineSettings() {
    MachineSetting("ScramblerKey") = TextValue(WidenBytes(kTestKey));
    MachineSetting("ScramblerPad") = BinaryValue(kTestPad);
    MachineSetting("DefaultAccessCode") = TextValue(u"8642");
    MachineSetting("LockKey") = TextValue(u"7531975");
}

// As a client application does it, for the stand-in's printer.
inline void HandOver(const std::u16string& name, std::string_view bytes) {
    Machine().processHive[kClientRoot].values[u"PrinterName"] = TextValue(u"Office Printer");
    Machine().processHive[kPrinterKey].values[name] = BinaryValue(bytes);
}

inline bool IsHandedOver(const std::u16string& name) {
    return Machine().processHive[kPrinterKey].values.contains(name);
}

inline bool HasClientPrinterName() {
    return Machine().processHive[kClientRoot].values.contains(u"PrinterName");
}

// The print manager's client library, in the stand-in's driver directory. It lists the calls that it gets.
class FakePrintManager : public CApiPrintManagerClient {
public:
    FakePrintManager() : CApiPrintManagerClient(Table()) {
        s_installed = this;
        library.Export(
            "GetClass", +[](const char16_t* fileName) -> CApiPrintManagerClient* {
                s_installed->calls.push_back("GetClass " + NarrowToLowBytes(fileName));
                return s_installed;
            });
    }

    FakeLibrary& library = Machine().libraries[u"C:\\Drivers\\ZVPC60_WL.dll"];
    std::u16string password = u"from library";
    std::vector<std::string> calls;

private:
    static const Operation* Table() {
        using standin::Bind;
        static const standin::FunctionTable table{
            Bind(0,
                 [](FakePrintManager& self, u32 flags) -> void* {
                     EXPECT_GT(self.library.timesLoaded, self.library.timesReleased) << "its code is gone";
                     self.calls.push_back("Destroy " + std::to_string(flags));
                     return &self;
                 }),
            Bind(5,
                 [](FakePrintManager& self, PrintManagerItem item, char16_t* buffer, u32* size) {
                     self.calls.push_back("GetItem " + std::to_string(static_cast<u32>(item)));
                     self.password.copy(buffer, *size);
                 }),
            Bind(6,
                 [](FakePrintManager& self, PrintManagerItem item, const char16_t* text) {
                     self.calls.push_back("SetItem " + std::to_string(static_cast<u32>(item)) + ' ' +
                                          NarrowToLowBytes(text));
                 }),
        };
        return table.Operations();
    }

    static inline FakePrintManager* s_installed = nullptr;
};

// The machine's clock stands at 5 March 2024, 14:07:09.250.
class IdentityTest : public testing::Test {
protected:
    IdentityTest() { InstallMachineSettings(); }

    // What a writer of a new object sends.
    template <class Writer>
    std::string Sent(Writer writer) {
        CPDLInit fresh;
        if constexpr (std::is_member_function_pointer_v<Writer>) {
            (fresh.*writer)(host);
        } else {
            writer(host);
        }
        return host.TakeOutput();
    }

    void SetModel(u32 modelClass, u16 series) {
        model.dwModelInfo = modelClass << 5;
        model.dwModelFlags2 |= 1U << 30;
        model.wModelSeries = series;
    }

    standin::Device host;
    standin::Settings& settings = host.settings;
    JobSettings& job = settings.job;
    MdBase& model = settings.model;
    DriverSettings& driver = settings.driver;
};

inline std::string QuotedLine(const std::string& variable, const std::string& text) {
    return "@PJL SET " + variable + "=\"" + text + "\"\r\n";
}

inline std::string LoginLines(const std::string& id, const std::string& password) {
    return QuotedLine("KLOGINID", id) + QuotedLine("KLOGINPWD", password);
}

inline std::string WholeTrace() {
    std::string trace;
    for (const std::string& line : Machine().debuggerLines) trace += line;
    return trace;
}

}  // namespace pcl5e::test
