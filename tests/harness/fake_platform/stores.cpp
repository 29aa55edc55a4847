// The fake machine's per-user registry and its files.
#include "platform/file.h"
#include "platform/user_registry.h"
#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::platform {
namespace {

using test::FakeFile;
using test::FakeKey;
using test::Machine;

// Serves registry keys and files out of the machine's maps by way of handles. A key handle owns a
// small OpenKey, which refers to the stored key and remembers the access granted; closing deletes
// the OpenKey and leaves the stored key alone. A file handle points straight at the stored file,
// and closing it just takes the lock off. Both lead into the machine, so they must be closed
// before it is reset.
struct OpenKey {
    FakeKey& key;
    KeyAccess access;
};

}  // namespace

UserKey UserKey::Open(UserHive hive, const std::u16string& path, KeyAccess access) {
    test::FakeHive& keys = hive == UserHive::OfThread ? Machine().threadHive : Machine().processHive;
    const auto found = keys.find(path);
    // A read-only key refuses full access but still opens for less. The empty UserKey returned has
    // no handle, so Read on it gives nullopt and Delete gives false.
    if (found == keys.end() || (access == KeyAccess::Full && found->second.readOnly)) return {};
    return UserKey(new OpenKey{found->second, access});
}

UserKey UserKey::OpenOrCreate(const std::u16string& path) {
    // Leaves a key that already exists as it is, with its values and its readOnly flag.
    Machine().processHive.try_emplace(path);
    return Open(UserHive::OfProcess, path, KeyAccess::Full);
}

std::optional<RegistryValue> UserKey::Read(const std::u16string& name) const {
    const auto* open = static_cast<OpenKey*>(m_handle.get());
    if (!open || !open->key.values.contains(name)) return std::nullopt;
    return open->key.values.at(name);
}

bool UserKey::Delete(const std::u16string& name) const {
    const auto* open = static_cast<OpenKey*>(m_handle.get());
    return open && open->access == KeyAccess::Full && open->key.values.erase(name) != 0;
}

void UserKey::Close::operator()(void* handle) const {
    delete static_cast<OpenKey*>(handle);
}

std::u16string SystemDirectory() {
    return u"C:\\Windows\\System32";
}

File File::OpenOrCreate(const std::u16string& path) {
    File file(path);
    FakeFile& stored = Machine().files[path];
    // Takes the lock and learns in one step whether it was already taken. A second opener gets a
    // File without a handle, and the first one's lock stays in place.
    if (!std::exchange(stored.locked, true)) file.m_handle.reset(&stored);
    return file;
}

std::optional<std::string> File::ReadAll() {
    return static_cast<FakeFile*>(m_handle.get())->content;
}

bool File::Append(std::string_view bytes) {
    return Replace(*ReadAll() + std::string(bytes));
}

bool File::Replace(std::string_view content) {
    auto& stored = *static_cast<FakeFile*>(m_handle.get());
    // With writesLeft at 2, two writes succeed and the third returns false with the content
    // unchanged. Append comes through here too and uses up one write.
    if (stored.writesLeft == 0) return false;
    --stored.writesLeft;
    stored.content = content;
    return true;
}

void File::Close::operator()(void* handle) const {
    static_cast<FakeFile*>(handle)->locked = false;
}

}  // namespace pcl5e::platform
