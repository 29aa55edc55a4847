// For the tests that set the host's records bit by bit, as the host does, so that the bits' names are under test too.
#pragma once

#include "host/model_data.h"

namespace pcl5e::test {

// The word that has these bits set.
template <class... Index>
constexpr u32 Mask(Index... bit) {
    return (0U | ... | (1U << bit));
}

constexpr u16 kStapling = Mask(8, 9);
constexpr u16 kPunching = Mask(14, 15);

inline void SetModelId(MdBase& model, u32 modelClass, u16 series) {
    model.dwModelInfo = (model.dwModelInfo & ~Mask(5, 6, 7, 8)) | modelClass << 5;
    model.dwModelFlags2 |= Mask(30);
    model.wModelSeries = series;
}

}  // namespace pcl5e::test
