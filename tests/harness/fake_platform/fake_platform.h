// The tests' side of the platform layer: a machine whose every answer a test can set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/account.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/registry.h"
#include "platform/system.h"

namespace pcl5e::test {

struct FakeLibrary {
    std::map<std::string, void (*)()> exports;
    int timesLoaded = 0;
    int timesReleased = 0;

    template <class Function>
    void Export(const std::string& name, Function* function) {
        exports[name] = reinterpret_cast<void (*)()>(function);
    }
};

struct FakeKey {
    std::map<std::u16string, platform::RegistryValue> values;
    bool readOnly = false;
};

// Keys by their path.
using FakeHive = std::map<std::u16string, FakeKey>;

struct FakeFile {
    std::string content;
    bool locked = false;
    int writesLeft = 1000;
};

struct FakeMachine {
    u32 ansiCodePage = 1252;
    platform::SystemVersion version{true, 10, 0};
    platform::DateTime localTime{2024, 3, 2, 5, 14, 7, 9, 250};
    std::u16string modulePath = u"C:\\Drivers\\Dud5a.dll";

    i32 minutesAheadOfUtc = 60;
    bool canFormatTime = true;

    std::u16string processPath = u"C:\\Apps\\Editor.exe";
    std::optional<std::u16string> userName = u"alice";
    platform::QualifiedName dnsUserName{{}, platform::kErrorNoneMapped};
    platform::QualifiedName samUserName{"DESK\\alice"};

    // What the IP helper library tells, once InstallIpHelper has put it there.
    std::vector<platform::Ipv4Address> addressTable;
    std::optional<std::vector<platform::Adapter>> adapters;

    FakeHive processHive;
    FakeHive threadHive;

    // By full path. The system directory is C:\Windows\System32.
    std::map<std::u16string, FakeFile> files;

    // By "key\\name".
    std::map<std::string, platform::RegistryValue> machineValues;

    // Those of the system directory by file name, the others by full path.
    std::map<std::u16string, FakeLibrary> systemLibraries;
    std::map<std::u16string, FakeLibrary> libraries;

    // Wide lines arrive as UTF-8.
    std::vector<std::string> debuggerLines;

    // A line for each thing drawn on a canvas.
    std::vector<std::string> canvasLines;
};

FakeMachine& Machine();

// A new machine and a new process on it. Done before every test.
void ResetMachine();

void TurnTraceOn();

FakeLibrary& InstallIpHelper(std::vector<platform::Ipv4Address> addressTable);

platform::RegistryValue DwordValue(u32 number);
platform::RegistryValue BinaryValue(std::string_view bytes);
platform::RegistryValue TextValue(std::u16string_view text);

}  // namespace pcl5e::test
