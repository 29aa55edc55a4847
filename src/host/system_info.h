// The host's description of the sending system and of the job's options, for the printer's job log.
#pragma once

#include "host/host_object.h"
#include "support/text.h"

namespace pcl5e {

// The u32 fields are flags: any value but 0 means yes.
struct SystemInfoStrings {
    char16_t wszOsVersion[kMaxPath];
    char16_t wszServicePacks[kMaxPath];
    char16_t wszRegionalSetting[kMaxPath];
    char16_t wszDriverVersion[kMaxPath];
    char16_t wszPrinterModel[kMaxPath];
    u32 dwServer;
    u32 dwWorkstation;
    char16_t wszTotalPhysicalMemory[kMaxPath];
    char16_t wszAvailPhysicalMemory[kMaxPath];
    char16_t wszBrowserVersion[kMaxPath];
    u32 dwUserModeDriver;
    u32 dwKernelModeDriver;
    char16_t wszPrintingPort[kMaxPath];
    char16_t wszPdlSelection[kMaxPath];
    u32 dwGdiMode;
    u8 unread5220[540];
    char16_t wszPageSize[kMaxPath];
    char16_t wszPrintSize[kMaxPath];
    char16_t wszPageOrientation[kMaxPath];
    u32 dwPageRotated;
    u8 unread7324[1040];
    u16 wPagesPerSheet;
    u16 wScaling;  // in percent
    u32 dwDuplex;
    u32 dwBookletMode;
    f32 fGutterLongEdge;  // as a fraction
    f32 fGutterShortEdge;
    u32 dwReduceImageToFit;
    u8 unread8388[4];
    u32 dwDownloadOutline;
    u32 dwDownloadBitmap;
    u8 unread8400[4];
    u32 dwDisableDeviceFonts;
    u32 dwPrintTextAsBlack;
    u8 unread8412[4];
    u32 dwMirrorPrinting;
    u16 wOutputCopies;
    u8 unread8422[2];
    u32 dwCollate;
    u32 dwReverseOrder;
    u32 dwWatermark;
    u32 dwPrologEpilog;
};
HOST_OFFSET(SystemInfoStrings, wszOsVersion, 0);
HOST_OFFSET(SystemInfoStrings, wszServicePacks, 520);
HOST_OFFSET(SystemInfoStrings, wszRegionalSetting, 1040);
HOST_OFFSET(SystemInfoStrings, wszDriverVersion, 1560);
HOST_OFFSET(SystemInfoStrings, wszPrinterModel, 2080);
HOST_OFFSET(SystemInfoStrings, dwServer, 2600);
HOST_OFFSET(SystemInfoStrings, dwWorkstation, 2604);
HOST_OFFSET(SystemInfoStrings, wszTotalPhysicalMemory, 2608);
HOST_OFFSET(SystemInfoStrings, wszAvailPhysicalMemory, 3128);
HOST_OFFSET(SystemInfoStrings, wszBrowserVersion, 3648);
HOST_OFFSET(SystemInfoStrings, dwUserModeDriver, 4168);
HOST_OFFSET(SystemInfoStrings, dwKernelModeDriver, 4172);
HOST_OFFSET(SystemInfoStrings, wszPrintingPort, 4176);
HOST_OFFSET(SystemInfoStrings, wszPdlSelection, 4696);
HOST_OFFSET(SystemInfoStrings, dwGdiMode, 5216);
HOST_OFFSET(SystemInfoStrings, wszPageSize, 5760);
HOST_OFFSET(SystemInfoStrings, wszPrintSize, 6280);
HOST_OFFSET(SystemInfoStrings, wszPageOrientation, 6800);
HOST_OFFSET(SystemInfoStrings, dwPageRotated, 7320);
HOST_OFFSET(SystemInfoStrings, wPagesPerSheet, 8364);
HOST_OFFSET(SystemInfoStrings, wScaling, 8366);
HOST_OFFSET(SystemInfoStrings, dwDuplex, 8368);
HOST_OFFSET(SystemInfoStrings, dwBookletMode, 8372);
HOST_OFFSET(SystemInfoStrings, fGutterLongEdge, 8376);
HOST_OFFSET(SystemInfoStrings, fGutterShortEdge, 8380);
HOST_OFFSET(SystemInfoStrings, dwReduceImageToFit, 8384);
HOST_OFFSET(SystemInfoStrings, dwDownloadOutline, 8392);
HOST_OFFSET(SystemInfoStrings, dwDownloadBitmap, 8396);
HOST_OFFSET(SystemInfoStrings, dwDisableDeviceFonts, 8404);
HOST_OFFSET(SystemInfoStrings, dwPrintTextAsBlack, 8408);
HOST_OFFSET(SystemInfoStrings, dwMirrorPrinting, 8416);
HOST_OFFSET(SystemInfoStrings, wOutputCopies, 8420);
HOST_OFFSET(SystemInfoStrings, dwCollate, 8424);
HOST_OFFSET(SystemInfoStrings, dwReverseOrder, 8428);
HOST_OFFSET(SystemInfoStrings, dwWatermark, 8432);
HOST_OFFSET(SystemInfoStrings, dwPrologEpilog, 8436);

}  // namespace pcl5e
