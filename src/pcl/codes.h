// The numbered choices of PCL 5e and HP-GL/2 commands.
#pragma once

#include "platform/types.h"

namespace pcl5e {

enum class PclOrientation : u8 { Portrait = 0, Landscape = 1, ReversePortrait = 2, ReverseLandscape = 3 };
enum class PclDuplex : u8 { Simplex = 0, LongEdge = 1, ShortEdge = 2 };

enum class RasterPresentation : u8 { FollowsPage = 0 };
enum class RasterStart : u8 { AtCursor = 1 };
enum class Compression : u8 { Unencoded = 0, PackBits = 2, DeltaRow = 3, Adaptive = 5 };

// What the current pattern or an area fill paints with.
enum class PatternType : u8 { Black = 0, White = 1, Shade = 2, CrossHatch = 3, UserDefined = 4 };
enum class PatternReference : u8 { FollowsPrintDirection = 0 };
enum class Transparency : u8 { Transparent = 0, Opaque = 1 };
enum class PixelPlacement : u8 { GridIntersection = 0, GridCentred = 1 };
enum class Spacing : u8 { Fixed = 0, Proportional = 1 };
enum class TextPath : i16 { Vertical = -1, Horizontal = 0 };

// Logical pattern ids below this one are the printer's own shades and hatches.
constexpr u16 kFirstUserPatternId = 101;

// By the host's hatch index. The printer counts from 1 and has its diagonals the other way round.
constexpr u16 kCrossHatchIds[] = {1, 2, 4, 3, 5, 6};

enum class PolygonMode : u8 { Begin = 0, NextSubpolygon = 1, End = 2 };
enum class FillMethod : u8 { EvenOdd = 0, NonZeroWinding = 1 };
enum class FillType : u8 { Solid = 1, Hatch = 3, Crossed = 4, Shade = 10, CrossHatch = 21, UserPattern = 22 };
enum class ScreenType : u8 { None = 0, Shade = 1, CrossHatch = 21, UserPattern = 22 };
enum class GLLineEnd : u8 { Butt = 1, Square = 2, Round = 4 };
enum class GLLineJoin : u8 { Mitered = 1, Round = 4, Beveled = 5 };
enum class LineTypeMode : u8 { Relative = 0, Absolute = 1 };
enum class PenWidthUnit : u8 { Millimetres = 0, Relative = 1 };
enum class GLPen : u8 { White = 0, Black = 1 };
enum class ScaleType : u8 { PointFactor = 2 };
enum class CharacterFill : u8 { SolidAndEdged = 0, Edged = 1, Filled = 2 };
// HP-GL/2 counts the other way round from PCL.
enum class GLTransparency : u8 { Opaque = 0, Transparent = 1 };

// The line type that stands for an unbroken line; 1 to 8 are dash patterns.
constexpr u8 kSolidLineType = 9;

constexpr char kDefaultLabelTerminator = '\x03';

constexpr f64 kPlotterUnitsPerInch = 1016.0;

}  // namespace pcl5e
