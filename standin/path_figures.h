// Turns the stand-in host's paths into polygons: the figures themselves, and the area that a pen covers along them.
#pragma once

#include <complex>
#include <vector>

#include "host/path.h"
#include "host/pen.h"

namespace pcl5e::standin {

// x and y in dots; as complex numbers they turn and scale with ordinary arithmetic.
using Vertex = std::complex<f64>;

struct Figure {
    std::vector<Vertex> vertices;
    bool closed = false;
};
using Figures = std::vector<Figure>;

struct Stroke {
    f64 width = 1;
    PenStyle style;
    std::vector<f64> dashes;  // on, off, ...; none: solid
    f64 miterLimit = 10;
};

// Curves become short lines.
Figures Flatten(const PathRecord* first);

// Overlapping pieces that all wind the same way, to be filled by the non-zero rule.
Figures Widen(const Figures& figures, const Stroke& stroke);

}  // namespace pcl5e::standin
