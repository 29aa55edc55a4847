// What the rest of the driver family leaves on the fake machine: settings, handed-over values and the print manager.
#pragma once

#include <string>
#include <vector>

#include "host/print_manager.h"
#include "standin/function_table.h"
#include "support/text.h"
#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/scramble.h"

namespace pcl5e::test {

inline const std::u16string kClientRoot = u"SOFTWARE\\Vantrel Oska";
// Ends in the same name that HandOver stores as PrinterName. If one changes, the other must
// follow, or the values lie under a key that the name does not lead to.
inline const std::u16string kPrinterKey = kClientRoot + u"\\Office Printer";
inline const std::string kLogonNameValue = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\DefaultUserName";

// The machine's values are found by one narrow string of key path and value name together, such as
// one that ends in "Shared Files\LockKey". The process hive takes the key first and then a wide
// value name.
inline platform::RegistryValue& MachineSetting(const std::string& name) {
    return Machine().machineValues["SOFTWARE\\Vantrel Oska\\Shared Files\\" + name];
}

// Tests that change one of these must do so afterwards, since each call writes all four again.
inline void InstallMachineSettings() {
    MachineSetting("ScramblerKey") = TextValue(WidenBytes(kTestKey));
    MachineSetting("ScramblerPad") = BinaryValue(kTestPad);
    MachineSetting("DefaultAccessCode") = TextValue(u"8642");
    MachineSetting("LockKey") = TextValue(u"7531975");
}

// As a client application does it, for the stand-in's printer.
inline void HandOver(const std::u16string& name, std::string_view bytes) {
    // Set on each call, so a test needs no other step before it hands over a value.
    Machine().processHive[kClientRoot].values[u"PrinterName"] = TextValue(u"Office Printer");
    Machine().processHive[kPrinterKey].values[name] = BinaryValue(bytes);
}

// Asks only whether the value is there, so one with no bytes counts too.
inline bool IsHandedOver(const std::u16string& name) {
    return Machine().processHive[kPrinterKey].values.contains(name);
}

inline bool HasClientPrinterName() {
    return Machine().processHive[kClientRoot].values.contains(u"PrinterName");
}

// The print manager's client library, in the stand-in's driver directory. It lists the calls that it gets.
class FakePrintManager : public CApiPrintManagerClient {
public:
    // The base gets its table before any member exists, which works because Table is static. The
    // newest instance takes over s_installed and answers GetClass from then on.
    FakePrintManager() : CApiPrintManagerClient(Table()) {
        s_installed = this;
        library.Export(
            "GetClass", +[](const char16_t* fileName) -> CApiPrintManagerClient* {
                s_installed->calls.push_back("GetClass " + WideToNarrow(fileName));
                return s_installed;
            });
    }

    // Initialized before the constructor's body runs, which already exports through it.
    FakeLibrary& library = Machine().libraries[u"C:\\Drivers\\ZVPC60_WL.dll"];
    std::u16string password = u"from library";
    std::vector<std::string> calls;

private:
    static const Operation* Table() {
        using standin::Bind;
        static const standin::FunctionTable table{
            Bind(0,
                 [](FakePrintManager& self, u32 flags) -> void* {
                     // Loads must outnumber releases while the object is destroyed. One load and
                     // one release fail here; two loads and one release pass.
                     if (self.library.timesLoaded <= self.library.timesReleased) {
                         standin::Fail("The print manager was destroyed after its code had been unloaded.");
                     }
                     self.calls.push_back("Destroy " + std::to_string(flags));
                     // Frees nothing, since the test owns the object and reads its calls later.
                     return &self;
                 }),
            Bind(5,
                 [](FakePrintManager& self, PrintManagerItem item, char16_t* buffer, u32* size) {
                     self.calls.push_back("GetItem " + std::to_string(static_cast<u32>(item)));
                     // Copies no more than *size characters, adds no terminator and leaves *size
                     // as it was. With 8, the default text arrives as "from lib".
                     self.password.copy(buffer, *size);
                 }),
            Bind(6,
                 [](FakePrintManager& self, PrintManagerItem item, const char16_t* text) {
                     self.calls.push_back("SetItem " + std::to_string(static_cast<u32>(item)) + ' ' +
                                          WideToNarrow(text));
                 }),
        };
        return table.Operations();
    }

    // GetClass is exported as a plain function without captures, so it finds the instance here.
    static inline FakePrintManager* s_installed = nullptr;
};

}  // namespace pcl5e::test
