// The module's own settings, which an administrator puts into the registry. They are secrets, so none has a built-in
// value. One that is missing or malformed reads as empty, and the trace names it.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace pcl5e {

// 14 ASCII characters and 32 bytes, shared with the programs that scramble codes and passwords.
std::string ScramblerKey();
std::vector<u8> ScramblerPad();

// Four digits: the access code of a job for which none was handed over.
std::string DefaultAccessCode();

// Seven digits that the printers expect with a request for status reports.
std::string LockKey();

}  // namespace pcl5e
