// The ways in which a run of text can be printed.
#pragma once

#include "host/device.h"
#include "host/text_params.h"

namespace pcl5e {

// The first four are also the values of the job's TrueType option, which may be any other number as well.
enum class TextMode : i32 {
    BitmapFont = 1,
    TrueType = 2,
    DeviceFont = 3,
    TrueTypeOutline = 4,
    Graphics = 5,
    Clipped = 255,
};

// May take the device font from the run's font, or give it one.
TextMode ChooseTextMode(CApiHostDevice& device, const TextOutParams& run);

}  // namespace pcl5e
