// Turns the access codes and passwords that the client applications and the host store scrambled back into text.
//
// A field is its text, filled up with zero bytes, combined with a pad and then encrypted with RC4. That only keeps it
// from a casual glance, but it is the form in which the other programs write it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/types.h"

namespace pcl5e {

constexpr size_t kPasswordFieldSize = 130;

class CCodeScrambler {
public:
    // RC4 as published. The key is not empty.
    void SetKey(std::span<const u8> key);
    void Crypt(std::span<u8> data);

    // The text of the field that the first `fieldSize` bytes of `value` hold; bytes that it lacks count as 0. Empty
    // for a field of zeros, for one that does not unscramble to a terminated text, and without the key or the pad.
    std::string Unscramble(std::span<const u8> value, size_t fieldSize);

private:
    std::array<u8, 256> m_state{};
    u8 m_i = 0;
    u8 m_j = 0;
};

}  // namespace pcl5e
