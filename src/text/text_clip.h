// Where text may be printed. The printer cannot clip a character, so the module decides glyph by glyph.
#pragma once

#include <optional>

#include "drawing/area.h"
#include "host/device.h"
#include "host/text_params.h"

namespace pcl5e {

enum class RunClip { Inside, Outside, Partly };

// Whether the job wants its runs held against the clip at all.
bool ClipsText(CApiHostDevice& device);
// A glyph that touches the clip is not outside it.
RunClip ClassifyGlyphClip(const Area& glyph, const Rect& clip);
RunClip ClassifyGlyphRunClip(CApiHostDevice& device, const TextOutParams& run);

// Right and bottom excluded. Nothing without a clip, and for a region that its bounds do not describe.
std::optional<Rect> SimpleClipBounds(CApiHostClip* clip);

// False, with the rectangle unchanged, when the job does not say what is printable.
bool AdjustRectToPrintable(CApiHostDevice& device, Rect& rect);

// For a device font, all four edges included: the clip or else the text box, within the printable area.
std::optional<Rect> GetTextClipRect(CApiHostDevice& device, const TextOutParams& run);

}  // namespace pcl5e
