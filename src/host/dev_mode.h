// The job's public device mode, as far as the module reads it.
#pragma once

#include "host/codes.h"
#include "host/host_object.h"
#include "support/bits.h"

namespace pcl5e {

enum class TrueTypeOption : i16 { Unset = 0, Bitmap = 1, Download = 2, SubstituteDeviceFont = 3, DownloadOutline = 4 };

struct DEVMODEW {
    u8 unread0[72];
    u32 dmFields;
    i16 dmOrientation;
    i16 dmPaperSize;
    u8 unread80[6];
    i16 dmCopies;
    i16 dmDefaultSource;
    i16 dmPrintQuality;  // dots per inch; 0 and below are Windows' quality codes
    u8 unread92[2];
    i16 dmDuplex;
    i16 dmYResolution;
    i16 dmTTOption;
    i16 dmCollate;
    u8 unread102[94];
    u32 dmMediaType;

    bool IsPortrait() const { return dmOrientation == 1; }
    bool IsLandscape() const { return dmOrientation == 2; }
    bool AsksDuplex() const { return dmDuplex == 2 || dmDuplex == 3; }
    // `dmCollate` counts only when `dmFields` marks it as filled in.
    bool AsksCollation() const { return dmCollate != 0 && Bit(dmFields, 15); }
    Paper PaperCode() const { return static_cast<Paper>(dmPaperSize); }
    PaperSource Source() const { return static_cast<PaperSource>(dmDefaultSource); }
    Media MediaType() const { return static_cast<Media>(dmMediaType); }
    TrueTypeOption TrueType() const { return static_cast<TrueTypeOption>(dmTTOption); }
};
HOST_OFFSET(DEVMODEW, dmFields, 72);
HOST_OFFSET(DEVMODEW, dmOrientation, 76);
HOST_OFFSET(DEVMODEW, dmPaperSize, 78);
HOST_OFFSET(DEVMODEW, dmCopies, 86);
HOST_OFFSET(DEVMODEW, dmDefaultSource, 88);
HOST_OFFSET(DEVMODEW, dmPrintQuality, 90);
HOST_OFFSET(DEVMODEW, dmDuplex, 94);
HOST_OFFSET(DEVMODEW, dmYResolution, 96);
HOST_OFFSET(DEVMODEW, dmTTOption, 98);
HOST_OFFSET(DEVMODEW, dmCollate, 100);
HOST_OFFSET(DEVMODEW, dmMediaType, 196);

}  // namespace pcl5e
