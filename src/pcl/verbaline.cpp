// The forms of VERBALINE commands and blocks.
#include "pcl/verbaline.h"

#include <algorithm>

#include "support/text.h"

namespace pcl5e {

std::string VerbalineComment(std::initializer_list<std::string_view> pieces, std::string_view lineEnd) {
    constexpr std::string_view kCloser = "; EXIT;";
    constexpr size_t kMaxCommentBlock = 259;

    std::string block = "!R! CMNT ";
    for (const std::string_view piece : pieces) {
        if (std::none_of(piece.begin(), piece.end(), [](char c) { return c == ';' || IsControlByte(c); })) {
            block += piece;
        }
    }
    block.resize(std::min(block.size(), kMaxCommentBlock - kCloser.size() - lineEnd.size()));
    return block.append(kCloser).append(lineEnd);
}

}  // namespace pcl5e
