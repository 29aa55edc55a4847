// The codes of the job settings block. A field may hold a code that has no name here.
#pragma once

#include "platform/types.h"

namespace pcl5e {

enum class Binding : u32 { LongEdge = 2, ShortEdge = 3 };

// The edge at which a booklet opens.
enum class BookletDirection : u32 { LeftEdge = 0, RightEdge = 1 };

enum class StorageMode : u32 {
    PublicHold = 0,
    Proof = 1,
    StoredJob = 2,
    PrivatePrint = 3,
    None = 4,
    Temporary = 5,
    Permanent = 6,
    VirtualMailbox = 7,
    PrivateDataBox = 8,
    FormGallery = 9,
    UserBox = 10,
};

enum class RetentionMode : u32 { Temporary = 5, Permanent = 6, VirtualMailbox = 7 };

// What a printer of the older family does with a job other than print it.
enum class JobProcess : u32 { QuickPrint = 0, SharedData = 1, PrivateData = 2, FormGallery = 3 };

enum class ColorMode : u32 { Color = 0, QuickColor = 1, Mono = 2, Automatic = 3, ColorAlt = 4, DualColor = 5 };

enum class ColorPreset : u16 {
    PrinterSettings = 0,
    TextAndGraphics = 1,
    TextAndPhotos = 2,
    Vivid = 3,
    Publishing = 10,
    LineArt = 11,
    Graphics = 12,
    Custom = 13,
    SpotColors = 14,
    ChinaRed = 15,
    Pnt = 20,
    IccMatch = 21,
};

enum class ColorAdjustKind : u32 { RgbLevels = 1, HueLightnessSaturation = 3 };

// Modes 1 to 6 all mean a hue for each of the six colours.
enum class HueMode : u32 { Master = 0, None = 7 };

enum class StaplePosition : u32 {
    Default = 0,
    Saddle = 1,
    UpperLeft = 2,
    TwoStaples = 3,
    UpperRight = 4,
    TwoLeft = 5,
    TwoRight = 6,
    TwoUpper = 7,
    LowerLeft = 8,
    LowerRight = 9,
};

// "Main" and "Sub" are the two hole patterns of a punch unit; modes 5 to 7 leave that choice to the unit.
enum class PunchMode : u32 {
    Default = 0,
    TwoHoles = 2,
    ThreeHoles = 3,
    FourHoles = 4,
    Left = 5,
    Right = 6,
    Upper = 7,
    LeftMain = 8,
    RightMain = 9,
    UpperMain = 10,
    LeftSub = 11,
    RightSub = 12,
    UpperSub = 13,
};

// The edge of the sheet that is stapled or punched. A job of mixed sizes names one of the first four for each size.
enum class FinishEdge : u32 { Long = 0, OppositeLong = 1, Short = 2, OppositeShort = 3, Mixed = 4 };

constexpr bool IsLongEdge(FinishEdge edge) {
    return edge == FinishEdge::Long || edge == FinishEdge::OppositeLong;
}

// The orientation of the pages for which the finishing edge was chosen.
enum class EdgePosition : u32 { Portrait = 1, Landscape = 2 };

// How much the dots of a hatch or a bitmap brush are enlarged. Any other value counts as coarse.
enum class PatternCell : u32 { Coarse = 1, Medium = 2, Fine = 3 };

// A setting that may also be left to the printer, as any other value is.
enum class Switch : u16 { Off = 0, On = 1 };

}  // namespace pcl5e
