// Older models need the image of a Japanese envelope shifted along the paper.
#pragma once

#include "host/geometry.h"
#include "host/model_data.h"
#include "pcl/codes.h"

namespace pcl5e {

// The vertical shift in millimetres. `form` is the paper's size in tenths of a millimetre.
i32 EnvelopeShift(ModelId model, Paper paper, Size form, PclOrientation orientation);

}  // namespace pcl5e
