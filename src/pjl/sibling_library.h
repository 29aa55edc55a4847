// Loads another library of the driver family.
#pragma once

#include <string>
#include <string_view>

#include "host/settings.h"
#include "platform/library.h"

namespace pcl5e {

// "C:\..." or "\\server\...". Any other path depends on the current directory or drive of the host's process.
constexpr bool IsFullPath(std::u16string_view path) {
    const auto isSeparator = [&](size_t i) { return i < path.size() && (path[i] == u'\\' || path[i] == u'/'); };
    return (isSeparator(2) && path[1] == u':') || (isSeparator(0) && isSeparator(1));
}

// From the driver's directory and nowhere else. The host's name for it ends so that a file's name can follow.
inline platform::Library LoadSiblingLibrary(CApiHostSettings& settings, std::u16string_view fileName) {
    const std::u16string_view directory = TextAt(settings.GetDriverDirectory());
    if (!IsFullPath(directory) || fileName.empty()) return {};
    return platform::Library::FromFullPath(std::u16string(directory).append(fileName));
}

}  // namespace pcl5e
