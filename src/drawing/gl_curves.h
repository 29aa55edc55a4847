// Circles, ellipses, pies, arcs and chords in HP-GL/2. Each is a path of a single record.
//
// HP-GL/2 knows circles only, so for anything else one axis is stretched while the figure is drawn. A record that is
// malformed, or whose box is flat, sends nothing. Each function answers whether the figure is now in the printer's
// polygon buffer, and leaves the pen up.
#pragma once

#include "host/path.h"

namespace pcl5e {

class CPcl5ePrinter;

// Paints nothing: FP or EP has to follow.
bool SendCircleGL2(CPcl5ePrinter& printer, const PathRecord& record, i32 dpi);

// An ellipse or a pie, which the printer paints at once.
enum class WedgePaint { Nothing, Fill, Edge };
bool SendEllipseGL2(CPcl5ePrinter& printer, const PathRecord& record, i32 dpi, WedgePaint paint);

// An open arc is drawn at once and stays out of the polygon buffer; for a chord FP or EP has to follow.
bool SendArcGL2(CPcl5ePrinter& printer, const PathRecord& record, i32 dpi);

}  // namespace pcl5e
