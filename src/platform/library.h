// Libraries loaded at run time. None is ever looked for along the search path: the spooler runs with rights that
// the owner of some folder on that path should not get.
#pragma once

#include <memory>
#include <string>

namespace pcl5e::platform {

class Library {
public:
    Library() = default;

    // Each gives an empty object when the library cannot be loaded.
    static Library FromSystemDirectory(const std::u16string& fileName);
    static Library FromFullPath(const std::u16string& path);

    explicit operator bool() const { return m_handle != nullptr; }

    // The export of that name, or null.
    template <class Function>
    Function* Find(const char* name) const {
        return m_handle ? reinterpret_cast<Function*>(FindExport(name)) : nullptr;
    }

private:
    using AnyFunction = void();
    struct Release {
        void operator()(void* handle) const;
    };

    explicit Library(void* handle) : m_handle(handle) {}
    AnyFunction* FindExport(const char* name) const;

    std::unique_ptr<void, Release> m_handle;
};

}  // namespace pcl5e::platform
