// Reads the big-endian binary data of fonts, patterns and raster blocks; data that ends early is malformed.
#pragma once

#include <span>
#include <string_view>

#include "tests/harness/printer/stream_syntax.h"

namespace pcl5e::test::printer {

using syntax::Malformed;
using syntax::Require;

// Walks through a block of binary data from front to back, and the number readers all go through
// Take. A read past the end fails in Require before the position moves. The views handed out point
// into the caller's data, which has to outlive them.
class Bytes {
public:
    explicit Bytes(std::string_view data, size_t start = 0) : m_rest(data) { Take(start); }

    size_t Left() const { return m_rest.size(); }
    std::string_view Take(size_t count) {
        Require(count <= Left(), "data that ends early");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }
    std::span<const u8> TakeSpan(size_t count) { return {reinterpret_cast<const u8*>(Take(count).data()), count}; }
    int U8() { return TakeSpan(1)[0]; }
    int I8() { return static_cast<i8>(U8()); }
    int U16() {
        // Read in a statement of its own, since the operands of + have no fixed order; 0x12 0x34
        // must give 4660.
        const int high = U8();
        return high * 256 + U8();
    }
    int I16() { return static_cast<i16>(U16()); }
    size_t U32() {
        const size_t high = U16();
        return high * 65536 + U16();
    }

private:
    std::string_view m_rest;
};

}  // namespace pcl5e::test::printer
