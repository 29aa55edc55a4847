// The signed-in user's part of the registry, through which the client applications hand values to the driver.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/registry.h"

namespace pcl5e::platform {

// The spooler's host processes act for a user who need not be their owner, and there the two differ.
enum class UserHive { OfProcess, OfThread };

enum class KeyAccess { Read, Full };

class UserKey {
public:
    UserKey() = default;

    // Each gives an empty object when the key cannot be had. The thread's hive is seen in its 64-bit view.
    static UserKey Open(UserHive hive, const std::u16string& path, KeyAccess access);
    static UserKey OpenOrCreate(const std::u16string& path);

    explicit operator bool() const { return m_handle != nullptr; }

    // An empty object has no value to read or to delete.
    std::optional<RegistryValue> Read(const std::u16string& name) const;
    bool Delete(const std::u16string& name) const;

private:
    struct Close {
        void operator()(void* handle) const;
    };

    explicit UserKey(void* handle) : m_handle(handle) {}

    std::unique_ptr<void, Close> m_handle;
};

}  // namespace pcl5e::platform
