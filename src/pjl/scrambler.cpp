// RC4 and the pad.
#include "pjl/scrambler.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "pjl/machine_settings.h"

namespace pcl5e {
namespace {

bool HasData(std::span<const u8> field) {
    return std::any_of(field.begin(), field.end(), [](u8 byte) { return byte != 0; });
}

}  // namespace

void CCodeScrambler::SetKey(std::span<const u8> key) {
    std::iota(m_state.begin(), m_state.end(), u8{0});
    u8 j = 0;
    for (size_t i = 0; i < m_state.size(); ++i) {
        j = static_cast<u8>(j + m_state[i] + key[i % key.size()]);
        std::swap(m_state[i], m_state[j]);
    }
    m_i = m_j = 0;
}

void CCodeScrambler::Crypt(std::span<u8> data) {
    for (u8& byte : data) {
        m_j = static_cast<u8>(m_j + m_state[++m_i]);
        std::swap(m_state[m_i], m_state[m_j]);
        byte ^= m_state[static_cast<u8>(m_state[m_i] + m_state[m_j])];
    }
}

std::string CCodeScrambler::Unscramble(std::span<const u8> value, size_t fieldSize) {
    std::vector<u8> field(fieldSize);
    std::copy_n(value.begin(), std::min(value.size(), fieldSize), field.begin());
    if (!HasData(field)) return {};
    const std::string key = ScramblerKey();
    const std::vector<u8> pad = ScramblerPad();
    if (key.empty() || pad.empty()) return {};

    SetKey(std::vector<u8>(key.begin(), key.end()));
    Crypt(field);
    for (size_t k = 0; k < field.size(); ++k) field[k] ^= pad[k % pad.size()];
    const auto terminator = std::find(field.begin(), field.end(), 0);
    return terminator == field.end() ? std::string() : std::string(field.begin(), terminator);
}

}  // namespace pcl5e
