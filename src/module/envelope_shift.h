// Older models need the image of a Japanese envelope shifted along the paper.
#pragma once

#include "host/geometry.h"
#include "host/model_data.h"
#include "pcl/codes.h"

namespace pcl5e {

// Whether the model is of the older kind, the only one that shifts.
bool IsOlderKind(ModelId model);

// The vertical shift in millimetres. `form` is the paper's size in tenths of a millimetre.
i32 EnvelopeShift(ModelId model, Paper paper, Size form, PclOrientation orientation);

}  // namespace pcl5e
