// The syntax of one item in each language of the stream, for the stream reader.
#pragma once

#include <string>
#include <string_view>

#include "tests/harness/stream_reader.h"

namespace pcl5e::test::syntax {

constexpr char kEscape = '\x1B';

// Thrown by the readers below; never leaves the stream reader or the printer model.
struct Malformed {
    std::string reason;
};

inline void Require(bool holds, std::string_view reason) {
    if (!holds) throw Malformed{std::string(reason)};
}

// The bytes not read yet.
struct Input {
    std::string_view rest;

    bool AtEnd() const { return rest.empty(); }
    // -1 at the end.
    int Peek() const { return rest.empty() ? -1 : static_cast<u8>(rest.front()); }
    std::string_view Take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }
    std::string_view TakeAnyOf(std::string_view set) { return Take(rest.find_first_not_of(set)); }
    bool Accept(std::string_view text) { return rest.starts_with(text) && !Take(text.size()).empty(); }
};

StreamItem ReadPjlLine(Input& input);
// A command or the closer, inside a block.
StreamItem ReadBlockCommand(Input& input);
// The value, letter and data of a parameterised escape whose group is read. Says whether the escape goes on.
bool ReadEscapeParameter(Input& input, std::string_view group, StreamItem& item);
// `mayStayOpen`: the input may end where more points could follow.
StreamItem ReadGlCommand(Input& input, char labelTerminator, bool mayStayOpen);

}  // namespace pcl5e::test::syntax
