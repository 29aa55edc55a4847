// The stand-in host's string resources for the dialogs and the guide page.
#pragma once

#include <map>
#include <string>

#include "platform/types.h"

namespace pcl5e::standin {

std::map<u32, std::u16string> EnglishStrings();

}  // namespace pcl5e::standin
