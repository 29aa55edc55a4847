// Which models shift which envelopes, and how far.
#include "module/envelope_shift.h"

namespace pcl5e {
namespace {

struct ShiftRow {
    i32 classBSmallForm;
    i32 classBLargerForm;
    i32 otherModels;
};

// By PCL orientation.
constexpr ShiftRow kShifts[] = {
    {60, 60, 60},   // portrait
    {-60, 0, -60},  // landscape
    {0, 0, 0},      // reverse portrait
    {0, 60, 0},     // reverse landscape
};

constexpr Size kLargestSmallForm = {900, 2050};

bool IsShiftClassB(ModelId model) {
    return (model.modelClass == 2 && IsOneOf(model.series, {74, 75, 76, 81, 84, 85, 86, 92, 93, 96, 98})) ||
           (model.modelClass == 3 && IsOneOf(model.series, {30, 31, 58, 59, 60}));
}

}  // namespace

bool IsOlderKind(ModelId model) {
    return model.modelClass < 3 || model.series < 51 || model.series == 60;
}

i32 EnvelopeShift(ModelId model, Paper paper, Size form, PclOrientation orientation) {
    if (!IsOlderKind(model) || !IsEndFlapEnvelope(paper)) return 0;
    const ShiftRow& row = kShifts[static_cast<size_t>(orientation)];
    if (!IsShiftClassB(model)) return row.otherModels;
    const bool isSmall = form.cx <= kLargestSmallForm.cx && form.cy <= kLargestSmallForm.cy;
    return isSmall ? row.classBSmallForm : row.classBLargerForm;
}

}  // namespace pcl5e
