// The interface through which the host prints: the order of its operations is the host's table.
#pragma once

#include "host/host_object.h"
#include "host/page.h"

namespace pcl5e {

// Declares the table of operations through which the host prints, and the record that carries raw
// bytes for the printer. The calls run from document to page to single drawing operations, and
// nearly all of these take the host's argument first and a parameter block by pointer. The blocks
// are only named here, so an implementation must include their definitions before it reads them.
class CApiHostDevice;
struct BitBltParams;
struct FillPathParams;
struct FillRectParams;
struct LineToParams;
struct PatBltParams;
struct ScanLinesParams;
struct StretchBltParams;
struct StrokeFillPathParams;
struct StrokePathParams;
struct TextOutParams;

// Bytes that an application wants sent as they are.
struct PassThroughParams {
    // The code here looks at bit 5 alone: 0x20 means that a count comes first, 0x10 does not.
    u32 dwFlags;
    u8 unread1[12];
    // A leading count is part of this length: with the flag set, a length of 10 leaves 8 bytes to
    // send. The field is unsigned, so check for at least 2 before subtracting.
    u32 dwLength;
    u8 unread2[4];
    // Only the head of a longer run. `sizeof` gives 28 whatever the length, so a copy by value
    // loses the bytes.
    char data[1];  // dwLength of them

    // The data then begins with a 16-bit count, which is not for the printer.
    bool HasCountPrefix() const { return Bit(dwFlags, 5); }
};
HOST_OFFSET(PassThroughParams, dwFlags, 0);
HOST_OFFSET(PassThroughParams, dwLength, 16);
HOST_OFFSET(PassThroughParams, data, 24);

// The host calls by position, so a new, removed or moved operation shifts those after it. The
// reserved ones must stay for the same reason.
class CApiPDL {
public:
    /*  0 */ virtual void* Destroy(u32 flags) = 0;
    /*  1 */ virtual void SetHost(CApiHostDevice* device) = 0;
    /*  2 */ virtual void UpdateEngine() = 0;
    /*  3 */ virtual void SetHostData(u32 value) = 0;
    /*  4 */ virtual u32 GetHostData() = 0;
    /*  5 */ virtual u32 EmitStartDoc(u32 dwHostArg) = 0;
    /*  6 */ virtual u32 EmitStartPage(u32 dwHostArg, PageEntry entry) = 0;
    /*  7 */ virtual u32 EmitEndPage(u32 dwHostArg, HostBool bBlankPage) = 0;
    /*  8 */ virtual u32 EmitEndDoc(u32 dwHostArg) = 0;
    /*  9 */ virtual u32 EmitTextOut(u32 dwHostArg, TextOutParams* params) = 0;
    /* 10 */ virtual u32 EmitStretchBlt(u32 dwHostArg, StretchBltParams* params) = 0;
    /* 11 */ virtual u32 EmitBitBlt(u32 dwHostArg, BitBltParams* params) = 0;
    /* 12 */ virtual u32 EmitPatBlt(u32 dwHostArg, PatBltParams* params) = 0;
    /* 13 */ virtual u32 EmitLineTo(u32 dwHostArg, LineToParams* params) = 0;
    /* 14 */ virtual u32 EmitFillRect(u32 dwHostArg, FillRectParams* params) = 0;
    /* 15 */ virtual u32 EmitFillPath(u32 dwHostArg, FillPathParams* params) = 0;
    /* 16 */ virtual u32 EmitStrokePath(u32 dwHostArg, StrokePathParams* params) = 0;
    /* 17 */ virtual u32 EmitStrokeAndFillPath(u32 dwHostArg, StrokeFillPathParams* params) = 0;
    /* 18 */ virtual u32 Emitpassthrough(u32 dwHostArg, const PassThroughParams* params) = 0;
    /* 19 */ virtual u32 Reserved19(u32 dwHostArg, void* params) = 0;
    /* 20 */ virtual u32 EmitScanLines(u32 dwHostArg, ScanLinesParams* params) = 0;
    /* 21 */ virtual u32 ForwardToPlugIn(u32 dwHostArg, u64 a, u64 b, f32 c, u32 d, u64 e) = 0;
    /* 22 */ virtual u32 Reserved22(u32 dwHostArg, u64 a, u64 b, f32 c, u32 d, u64 e) = 0;
    /* 23 */ virtual u32 Reserved23() = 0;
    /* 24 */ virtual void Reserved24() = 0;
    /* 25 */ virtual u32 Reserved25() = 0;
    /* 26 */ virtual u32 Reserved26() = 0;
    /* 27 */ virtual u32 Reserved27() = 0;
    /* 28 */ virtual void Reserved28() = 0;
    /* 29 */ virtual u32 Reserved29() = 0;
    /* 30 */ virtual void Reserved30() = 0;
    /* 31 */ virtual void Reserved31() = 0;
    /* 32 */ virtual u32 Reserved32(u32 dwHostArg, u64 a, u64 b, f32 c, u32 d, u64 e) = 0;
    /* 33 */ virtual u32 Reserved33() = 0;
    /* 34 */ virtual void Reserved34() = 0;
    /* 35 */ virtual u32 Reserved35() = 0;
    /* 36 */ virtual void SetBrightnessContrast(i32 brightness, i32 contrast) = 0;

protected:
    // Neither public nor virtual: `delete` through this interface does not compile, and the table
    // gains no entry. Objects end through `Destroy`.
    ~CApiPDL() = default;
};

}  // namespace pcl5e
