// The registry, where the module reads it without the host.
#pragma once

#include <optional>
#include <vector>

#include "platform/types.h"

namespace pcl5e::platform {

enum class ValueType : u32 { None = 0, Text = 1, Binary = 3, Dword = 4 };

// A value as it is stored: of any size, and a text (which is wide) need not be terminated.
struct RegistryValue {
    ValueType type = ValueType::None;
    std::vector<u8> bytes;
};

// A value under HKEY_LOCAL_MACHINE.
std::optional<RegistryValue> ReadMachineValue(const char* key, const char* name);

}  // namespace pcl5e::platform
