// The syntax of VERBALINE, the printer family's own command language. Text reaches it through this file alone.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pcl5e {

// A whole comment block: "!R! CMNT ", the pieces, "; EXIT;" and the line end, if any.
// A piece that could end the comment (one with ";" or a control byte) is left out. A block of more than 259 bytes
// loses text, never its closer.
std::string VerbalineComment(std::initializer_list<std::string_view> pieces, std::string_view lineEnd = {});

}  // namespace pcl5e
