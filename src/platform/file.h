// A file that nobody else can open while we hold it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pcl5e::platform {

class File {
public:
    File() = default;

    // Gives an empty object when the file can be neither opened nor created.
    static File OpenOrCreate(const std::u16string& path);

    explicit operator bool() const { return m_handle != nullptr; }

    std::optional<std::string> ReadAll();
    bool Append(std::string_view bytes);

    // The file holds all of its old content or all of the new, whatever goes wrong on the way.
    bool Replace(std::string_view content);

private:
    struct Close {
        void operator()(void* handle) const;
    };

    explicit File(std::u16string path) : m_path(std::move(path)) {}

    std::unique_ptr<void, Close> m_handle;
    std::u16string m_path;
};

}  // namespace pcl5e::platform
