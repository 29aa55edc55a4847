// Run-time loading of libraries by Windows.
#include "platform/library.h"

#include <windows.h>

#include "platform/system.h"
#include "platform/win32/wide.h"

namespace pcl5e::platform {

Library Library::FromSystemDirectory(const std::u16string& fileName) {
    // By full path, since older systems lack the loader's flag for the system directory.
    const std::u16string directory = SystemDirectory();
    return directory.empty() ? Library() : FromFullPath(directory + u'\\' + fileName);
}

Library Library::FromFullPath(const std::u16string& path) {
    // What the library itself imports is then looked for beside it, not beside the application.
    return Library(LoadLibraryExW(AsWin32(path.c_str()), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

Library::AnyFunction* Library::FindExport(const char* name) const {
    return reinterpret_cast<AnyFunction*>(GetProcAddress(static_cast<HMODULE>(m_handle.get()), name));
}

void Library::Release::operator()(void* handle) const {
    FreeLibrary(static_cast<HMODULE>(handle));
}

}  // namespace pcl5e::platform
