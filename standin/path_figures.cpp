// Turns the stand-in host's paths into polygons.
#include "standin/path_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace pcl5e::standin {
namespace {

// Flatten turns path records into figures of straight lines, and Widen turns such figures into the
// polygons a pen covers. For widening, each figure loses its repeated vertices, is cut into
// dashes, is cleaned once more and then goes to a Widener, which lays down a bar for each line, a
// piece for each join and the caps of open ends. Vertices are complex numbers with y growing
// downwards, so multiplying by a unit number turns them and the sign of an angle is flipped
// against the usual drawing.
constexpr f64 kFullTurn = 2 * std::numbers::pi;
constexpr int kCurveSteps = 32;
constexpr int kEllipseSteps = 128;
constexpr int kRoundEndSteps = 16;
// A line with more dashes than this is drawn solid, so that no coordinates make the work endless.
constexpr f64 kMostDashes = 4096;

Vertex VertexOf(Point point) {
    return {static_cast<f64>(point.x), static_cast<f64>(point.y)};
}

f64 Cross(Vertex a, Vertex b) {
    // This is a.x * b.y - a.y * b.x, positive when b lies clockwise from a on the page.
    return (std::conj(a) * b).imag();
}

Figure EllipticFigure(const PathRecord& record) {
    const std::span<const Point> points = record.Points();
    const Vertex centre = (VertexOf(points[0]) + VertexOf(points[1])) / 2.0;
    const Vertex radii = VertexOf(points[1]) - centre;
    const f64 rx = std::abs(radii.real()), ry = std::abs(radii.imag());
    const auto angleOf = [&](Point radial) {
        const Vertex direction = VertexOf(radial) - centre;
        // Scaling by the opposite radius gives the ellipse's own parameter, not the angle seen on
        // the page, so that the cosine and sine below land on the radial. The minus sign makes
        // angles grow counter-clockwise although y points down.
        return std::atan2(-direction.imag() * rx, direction.real() * ry);
    };
    const bool whole = points.size() < 4 || points[2] == points[3];
    const f64 start = whole ? 0 : angleOf(points[2]);
    // The difference may be negative, so a full turn is added before the remainder is taken: from
    // 3/4 pi to -3/4 pi it is -3/2 pi, which becomes a sweep of half pi.
    const f64 sweep = whole ? kFullTurn : std::fmod(angleOf(points[3]) - start + kFullTurn, kFullTurn);

    Figure figure{{}, whole || record.IsEllipse() || record.IsChord()};
    // A part needs its end point as well, 129 vertices in all; a whole ellipse closes onto its
    // first.
    for (int step = 0; step < kEllipseSteps + (whole ? 0 : 1); ++step) {
        const f64 angle = start + sweep * step / kEllipseSteps;
        figure.vertices.push_back(centre + Vertex(rx * std::cos(angle), -ry * std::sin(angle)));
    }
    // The centre as last vertex makes the two straight sides of a pie when the figure closes.
    if (record.IsEllipse() && !whole) figure.vertices.push_back(centre);
    return figure;
}

void AddCurves(std::vector<Vertex>& vertices, std::span<const Point> points) {
    // Each curve starts at the last vertex so far, which the previous curve left at its end point.
    // One or two points left over are ignored.
    for (; points.size() >= 3 && !vertices.empty(); points = points.subspan(3)) {
        const Vertex from = vertices.back();
        for (int step = 1; step <= kCurveSteps; ++step) {
            const f64 t = static_cast<f64>(step) / kCurveSteps, s = 1 - t;
            vertices.push_back(s * s * s * from + 3 * s * s * t * VertexOf(points[0]) +
                               3 * s * t * t * VertexOf(points[1]) + t * t * t * VertexOf(points[2]));
        }
    }
}

// Without repeated vertices, which have no direction; a closed figure ends where it began.
Figure Tidied(Figure figure) {
    std::vector<Vertex>& vertices = figure.vertices;
    if (figure.closed && !vertices.empty()) vertices.push_back(vertices.front());
    const auto coincide = [](Vertex a, Vertex b) { return std::abs(a - b) < 1e-3; };
    // A figure that shrinks to a single point keeps one vertex, which Widener::Add then skips.
    vertices.erase(std::unique(vertices.begin(), vertices.end(), coincide), vertices.end());
    return figure;
}

Figures Dashed(const Figure& figure, const std::vector<f64>& dashes) {
    const std::vector<Vertex>& vertices = figure.vertices;
    const f64 period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    f64 length = 0;
    for (size_t i = 1; i < vertices.size(); ++i) length += std::abs(vertices[i] - vertices[i - 1]);
    // An empty dash list has period 0 and returns here, so dashes[0] below exists. With dashes of
    // 60 and 30 the limit is reached at 4096 / 2 * 90 = 184320 dots.
    if (period <= 0 || length <= 0 || length / period * static_cast<f64>(dashes.size()) > kMostDashes) return {figure};

    Figures pieces{{{vertices.front()}}};
    size_t dash = 0;
    f64 nextChange = dashes[0];  // from the start of the present line
    for (size_t i = 1; i < vertices.size(); ++i) {
        const Vertex line = vertices[i] - vertices[i - 1];
        // An even count is a dash and an odd one a gap. With dashes 10 and 5 on a line of 22,
        // changes at 10 and 15 give the pieces 0 to 10 and 15 to 22; the next change, at 25, is
        // carried over as 3 into the following line.
        for (; nextChange < std::abs(line); nextChange += dashes[++dash % dashes.size()]) {
            if (dash % 2 == 1) pieces.emplace_back();
            pieces.back().vertices.push_back(vertices[i - 1] + line * (nextChange / std::abs(line)));
        }
        nextChange -= std::abs(line);
        if (dash % 2 == 0) pieces.back().vertices.push_back(vertices[i]);
    }
    return pieces;
}

// Collects the pieces for one stroke, to which it keeps a reference, so the stroke must outlive
// it.
class Widener {
public:
    explicit Widener(const Stroke& stroke) : m_stroke(stroke), m_radius(stroke.width / 2) {}

    void Add(const Figure& figure) {
        const std::vector<Vertex>& vertices = figure.vertices;
        if (vertices.size() < 2) return;
        const size_t last = vertices.size() - 1;
        const auto heading = [&](size_t to) {
            const Vertex line = vertices[to] - vertices[to - 1];
            // Needs two distinct vertices, which Tidied provides; equal ones would divide by zero.
            return line / std::abs(line);
        };
        for (size_t i = 1; i <= last; ++i) {
            AddBar(vertices[i - 1], vertices[i], heading(i));
            if (i < last || figure.closed) AddJoin(vertices[i], heading(i), heading(i % last + 1));
        }
        if (figure.closed) return;
        AddCap(vertices.front(), -heading(1));
        AddCap(vertices.back(), heading(last));
    }

    Figures pieces;

private:
    // Multiplying by an imaginary number turns the heading by a quarter and gives it the length of
    // half the pen.
    Vertex SideOf(Vertex heading) const { return heading * Vertex(0, m_radius); }

    void AddPiece(std::vector<Vertex> vertices) {
        f64 area = 0;
        for (size_t i = 2; i < vertices.size(); ++i)
            area += Cross(vertices[i - 1] - vertices[0], vertices[i] - vertices[0]);
        // Pieces overlap, and two that wound in opposite ways would cancel to 0 under the non-zero
        // rule and leave a hole.
        if (area < 0) std::reverse(vertices.begin(), vertices.end());
        pieces.push_back({std::move(vertices), true});
    }

    void AddBar(Vertex from, Vertex to, Vertex heading) {
        const Vertex side = SideOf(heading);
        AddPiece({from + side, to + side, to - side, from - side});
    }

    void AddDisc(Vertex centre) {
        std::vector<Vertex> rim(kRoundEndSteps);
        for (int step = 0; step < kRoundEndSteps; ++step) {
            rim[step] = centre + std::polar(m_radius, kFullTurn * step / kRoundEndSteps);
        }
        AddPiece(std::move(rim));
    }

    void AddCap(Vertex end, Vertex heading) {
        if (m_stroke.style.Cap() == EndCap::Round) AddDisc(end);
        // A square cap extends the line by half its width; a flat one adds nothing.
        if (m_stroke.style.Cap() == EndCap::Square) AddBar(end, end + heading * m_radius, heading);
    }

    void AddJoin(Vertex corner, Vertex in, Vertex out) {
        if (m_stroke.style.Join() == LineJoin::Round) return AddDisc(corner);
        // The gap between two bars opens on the outer side of the turn, so a clockwise turn needs
        // the opposite side from SideOf.
        const f64 outward = Cross(in, out) > 0 ? -1 : 1;
        const Vertex before = SideOf(in) * outward, after = SideOf(out) * outward;
        const f64 cosine = std::abs(in + out) / 2;  // of half the turn
        const bool mitred =
            m_stroke.style.Join() != LineJoin::Bevel && cosine > 1e-3 && cosine * m_stroke.miterLimit >= 1;
        // Half the sum of both sides has length radius * cosine, and dividing by the squared
        // cosine stretches it to the mitre's radius / cosine. For a right angle the divisor is 2 *
        // 0.5 = 1, so the tip is simply the sum. Without a mitre the tip is the middle of the
        // bevel's edge and changes nothing.
        const Vertex tip = (before + after) / (mitred ? 2 * cosine * cosine : 2);
        AddPiece({corner, corner + before, corner + tip, corner + after});
    }

    const Stroke& m_stroke;
    f64 m_radius;
};

}  // namespace

Figures Flatten(const PathRecord* first) {
    Figures figures;
    for (const PathRecord* record = first; record; record = record->Next()) {
        std::span<const Point> points = record->Points();
        if (record->IsCircle() || record->IsEllipse() || record->IsArc() || record->IsChord()) {
            if (points.size() >= 2) figures.push_back(EllipticFigure(*record));
            continue;
        }
        if (points.empty()) continue;
        // A record that does not start a figure continues the last one, and its first point is
        // then an ordinary next point.
        if (record->StartsFigure() || figures.empty()) {
            figures.push_back({{VertexOf(points.front())}});
            points = points.subspan(1);
        }
        Figure& figure = figures.back();
        if (record->IsBezier()) {
            AddCurves(figure.vertices, points);
        } else {
            std::transform(points.begin(), points.end(), std::back_inserter(figure.vertices), VertexOf);
        }
        figure.closed = record->ClosesFigure();
    }
    return figures;
}

Figures Widen(const Figures& figures, const Stroke& stroke) {
    Widener widener(stroke);
    for (const Figure& figure : figures) {
        // Cutting can put a dash's end on top of a vertex, so the pieces are tidied again before
        // they need headings.
        for (const Figure& dash : Dashed(Tidied(figure), stroke.dashes)) widener.Add(Tidied(dash));
    }
    return std::move(widener.pieces);
}

}  // namespace pcl5e::standin
