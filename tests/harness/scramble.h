// Scrambles a field as the client applications do, with a key and a pad that only the tests use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pjl/scrambler.h"

namespace pcl5e::test {

constexpr std::string_view kTestKey = "Key of a test!";
constexpr std::string_view kTestPad = "0123456789abcdefghijklmnopqrstuv";

inline std::vector<u8> BytesOfText(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string Scramble(std::string_view text, size_t fieldSize) {
    std::vector<u8> field = BytesOfText(text);
    field.resize(fieldSize);
    for (size_t k = 0; k < fieldSize; ++k) field[k] ^= kTestPad[k % kTestPad.size()];
    CCodeScrambler cipher;
    cipher.SetKey(BytesOfText(kTestKey));
    cipher.Crypt(field);
    return {field.begin(), field.end()};
}

}  // namespace pcl5e::test
