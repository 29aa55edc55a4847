// Who is printing, and from which program.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace pcl5e::platform {

// The account that the calling thread runs as.
std::optional<std::u16string> UserName();
std::optional<std::string> UserNameAnsi();

// Both are a domain, a backslash and the user.
enum class NameForm : u32 { SamCompatible = 2, DnsDomain = 12 };

// The error of an account that has no name of the form asked for.
constexpr u32 kErrorNoneMapped = 1332;

struct QualifiedName {
    std::string text;  // ANSI, of any length
    u32 error = 0;
    bool failedOnSecondTry = false;  // the system asked for more room and then refused all the same
};
QualifiedName QualifiedUserName(NameForm form);

// The full path of the process's executable, cut to 259 characters; empty when it cannot be had.
std::u16string ProcessPath();
std::string ProcessPathAnsi();

}  // namespace pcl5e::platform
