// Files of Windows.
#include "platform/file.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace pcl5e::platform {
namespace {

HANDLE OpenUnshared(const std::u16string& path, DWORD disposition) {
    HANDLE handle = CreateFileW(AsWin32(path.c_str()), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

}  // namespace

File File::OpenOrCreate(const std::u16string& path) {
    File file(path);
    file.m_handle.reset(OpenUnshared(path, OPEN_ALWAYS));
    return file;
}

std::optional<std::string> File::ReadAll() {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_handle.get(), &size) || size.HighPart != 0) return std::nullopt;
    if (!SetFilePointerEx(m_handle.get(), {}, nullptr, FILE_BEGIN)) return std::nullopt;
    std::string content(size.LowPart, 0);
    DWORD read = 0;
    if (!ReadFile(m_handle.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
        return std::nullopt;
    }
    return content;
}

bool File::Append(std::string_view bytes) {
    DWORD written = 0;
    return SetFilePointerEx(m_handle.get(), {}, nullptr, FILE_END) &&
           WriteFile(m_handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

bool File::Replace(std::string_view content) {
    File draft(m_path + u".new");
    draft.m_handle.reset(OpenUnshared(draft.m_path, CREATE_ALWAYS));
    if (!draft) return false;
    bool done = draft.Append(content) && FlushFileBuffers(draft.m_handle.get());
    draft.m_handle.reset();
    if (done) {
        // Windows moves nothing onto an open file.
        m_handle.reset();
        done = MoveFileExW(AsWin32(draft.m_path.c_str()), AsWin32(m_path.c_str()), MOVEFILE_REPLACE_EXISTING);
        m_handle.reset(OpenUnshared(m_path, OPEN_EXISTING));
    }
    if (!done) DeleteFileW(AsWin32(draft.m_path.c_str()));
    return done;
}

void File::Close::operator()(void* handle) const {
    CloseHandle(handle);
}

}  // namespace pcl5e::platform
