// The fake machine, and the services that only hand out what it holds.
#include "tests/harness/fake_platform/fake_platform.h"

#include <cstring>

#include "platform/code_pages.h"
#include "platform/debugger.h"
#include "platform/library.h"
#include "support/trace.h"

namespace pcl5e::test {

// Answers the platform layer from a single FakeMachine held in a function-local static. Tests set
// its fields, the platform functions read them, and debugger lines and library counts are written
// back for tests to look at. A library handle is a pointer to an entry in the machine's maps, so
// it has to be released before ResetMachine replaces those maps.
FakeMachine& Machine() {
    static FakeMachine machine;
    return machine;
}

void ResetMachine() {
    Machine() = {};
    // The trace state lives outside the machine and has to be put back separately, or the switch
    // and depth of one test would carry over into the next.
    g_trace.setting = TraceState::Switch::NotRead;
    g_trace.depth = 0;
}

void TurnTraceOn() {
    // The path has to match what ReadMachineValue builds: key and name joined by one backslash.
    Machine().machineValues["SOFTWARE\\Vantrel\\QdDriver\\Debug"] = DwordValue(1);
    g_trace.setting = TraceState::Switch::NotRead;
}

platform::RegistryValue DwordValue(u32 number) {
    std::vector<u8> bytes(sizeof number);
    std::memcpy(bytes.data(), &number, sizeof number);
    return {platform::ValueType::Dword, bytes};
}

platform::RegistryValue BinaryValue(std::string_view bytes) {
    return {platform::ValueType::Binary, {bytes.begin(), bytes.end()}};
}

platform::RegistryValue TextValue(std::u16string_view text) {
    const auto* first = reinterpret_cast<const u8*>(text.data());
    std::vector<u8> bytes(first, first + text.size() * sizeof(char16_t));
    // The added zero character counts in the size, so u"ab" becomes 4 bytes of text and 2 zero
    // bytes.
    bytes.resize(bytes.size() + sizeof(char16_t));
    return {platform::ValueType::Text, bytes};
}

}  // namespace pcl5e::test

namespace pcl5e::platform {
namespace {

using test::FakeLibrary;
using test::Machine;

// An unknown name gives null and adds no entry. The pointer stays valid while other libraries are
// installed, since map entries do not move.
FakeLibrary* Load(std::map<std::u16string, FakeLibrary>& libraries, const std::u16string& name) {
    const auto found = libraries.find(name);
    if (found == libraries.end()) return nullptr;
    ++found->second.timesLoaded;
    return &found->second;
}

}  // namespace

DateTime LocalTime() {
    return Machine().localTime;
}

SystemVersion GetSystemVersion() {
    return Machine().version;
}

std::string ModulePathAnsi(void* /*module*/) {
    return ToMultiByte(Machine().modulePath, kSystemCodePage);
}

std::u16string ModulePath(void* /*module*/) {
    return Machine().modulePath;
}

void WriteToDebugger(const char* line) {
    Machine().debuggerLines.emplace_back(line);
}

void WriteToDebugger(const char16_t* line) {
    Machine().debuggerLines.push_back(ToMultiByte(line, kUtf8CodePage));
}

std::optional<RegistryValue> ReadMachineValue(const char* key, const char* name) {
    const auto found = Machine().machineValues.find(std::string(key) + '\\' + name);
    if (found == Machine().machineValues.end()) return std::nullopt;
    return found->second;
}

Library Library::FromSystemDirectory(const std::u16string& fileName) {
    return Library(Load(Machine().systemLibraries, fileName));
}

Library Library::FromFullPath(const std::u16string& path) {
    return Library(Load(Machine().libraries, path));
}

Library::AnyFunction* Library::FindExport(const char* name) const {
    const auto& exports = static_cast<FakeLibrary*>(m_handle.get())->exports;
    const auto found = exports.find(name);
    return found == exports.end() ? nullptr : found->second;
}

// Frees nothing, because the machine owns the library; a test can compare this count with
// timesLoaded.
void Library::Release::operator()(void* handle) const {
    ++static_cast<FakeLibrary*>(handle)->timesReleased;
}

}  // namespace pcl5e::platform
