// Geometry in dots: curves as polygons, the outline of a stroke, and the dots that a polygon covers.
#pragma once

#include <functional>
#include <numbers>
#include <vector>

#include "tests/harness/dots.h"

namespace pcl5e::test::printer {

constexpr f64 kRadiansPerDegree = std::numbers::pi / 180;

struct Spot {
    f64 x = 0;
    f64 y = 0;

    bool operator==(const Spot&) const = default;
    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    Spot operator*(f64 factor) const { return {x * factor, y * factor}; }
};

using Contour = std::vector<Spot>;
using Shape = std::vector<Contour>;

struct LineStyle {
    f64 width = 1;
    int end = 1;  // as LA numbers them
    int join = 1;
    f64 miterLimit = 5;
    std::vector<f64> dashes;  // pen down and up in turn; none for a solid line
};

// The nearest whole number, kept so far within range that sums of a few cannot overflow.
int ToDot(f64 value);

// Each goes on from the contour's last point.
void AddQuadratic(Contour& contour, Spot control, Spot end);
void AddCubic(Contour& contour, Spot first, Spot second, Spot end);
Contour Arc(Spot centre, f64 radius, f64 startDegrees, f64 sweepDegrees);

// Adds pieces that cover the line when filled by the non-zero rule. A line that ends at its start is joined there.
void AddStroke(Shape& shape, Contour line, const LineStyle& style);

// Calls `span(y, left, right)` for the dots of the window whose centres lie in the shape, for each dot once.
void Scan(const Shape& shape, bool nonZero, const DotBox& window, const std::function<void(int, int, int)>& span);

}  // namespace pcl5e::test::printer
