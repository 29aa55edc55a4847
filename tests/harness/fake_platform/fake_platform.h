// The tests' side of the platform layer: a machine whose every answer a test can set.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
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

struct FakeMachine {
    u32 ansiCodePage = 1252;
    platform::SystemVersion version{true, 10, 0};
    platform::DateTime localTime{2024, 3, 2, 5, 14, 7, 9, 250};
    std::u16string modulePath = u"C:\\Drivers\\Dud5a.dll";

    // By "key\\name".
    std::map<std::string, platform::RegistryValue> machineValues;

    // Those of the system directory by file name, the others by full path.
    std::map<std::u16string, FakeLibrary> systemLibraries;
    std::map<std::u16string, FakeLibrary> libraries;

    // Wide lines arrive as UTF-8.
    std::vector<std::string> debuggerLines;
};

FakeMachine& Machine();

// A new machine and a new process on it. Done before every test.
void ResetMachine();

void TurnTraceOn();

platform::RegistryValue DwordValue(u32 number);
platform::RegistryValue TextValue(std::u16string_view text);

}  // namespace pcl5e::test
