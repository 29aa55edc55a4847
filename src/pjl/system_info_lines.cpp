// The block that describes the sending system and the driver's settings for the printer's job log.
// Unlike the rest of the header, its lines end in a bare line feed.
#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/name_text.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxTextBytes = 255;

class InfoLines {
public:
    InfoLines(const CPDLInit& init, CApiHostDevice& device) : m_init(init), m_pjl(device) {}

    void Text(PjlLiteral name, const char16_t (&field)[kMaxPath]) {
        m_pjl.SetWithOwnEnd(name, CutName(m_init.CopyString(TextOf(field)), kMaxTextBytes));
    }
    void YesNo(PjlLiteral name, u32 flag) { m_pjl.Set(name, flag != 0 ? "YES" : "NO", PjlEnd::Lf); }
    void OnOff(PjlLiteral name, u32 flag) { m_pjl.Switch(name, flag != 0, PjlEnd::Lf); }
    void Count(PjlLiteral name, u16 count) { m_pjl.Set(name, count, PjlEnd::Lf); }
    void Percent(PjlLiteral name, i32 percent) { m_pjl.Set(name, Decimal(percent) + "%", PjlEnd::Lf); }
    // Multiplied in single precision, where 0.29 comes to 29 and not to a shade less.
    void Fraction(PjlLiteral name, f32 fraction) { Percent(name, TruncateToI32(fraction * 100.0F)); }

private:
    const CPDLInit& m_init;
    PjlWriter m_pjl;
};

}  // namespace

void CPDLInit::SendPJL_SYSTEMINFO(CApiHostDevice& device) const {
    const SystemInfoStrings* info = SystemInfoOf(device);
    if (!info) return;
    InfoLines lines(*this, device);
    lines.Text("OSVERSION", info->wszOsVersion);
    lines.Text("SERVICEPACKS", info->wszServicePacks);
    lines.Text("REGIONALSETTING", info->wszRegionalSetting);
    lines.Text("DRIVERVERSION", info->wszDriverVersion);
    lines.Text("PRINTERMODEL", info->wszPrinterModel);
    lines.YesNo("SERVER", info->dwServer);
    lines.YesNo("WORKSTATION", info->dwWorkstation);
    lines.Text("TOTALPHYSICALMEMORY", info->wszTotalPhysicalMemory);
    lines.Text("AVAILPHYSICALMEMORY", info->wszAvailPhysicalMemory);
    lines.Text("IEVERSION", info->wszBrowserVersion);
    lines.YesNo("USERMODEDRIVER", info->dwUserModeDriver);
    lines.YesNo("KERNELMODEDRIVER", info->dwKernelModeDriver);
    lines.Text("PRINTINGPORT", info->wszPrintingPort);
    lines.Text("PDLSELECTION", info->wszPdlSelection);
    lines.OnOff("GDIMODE", info->dwGdiMode);
    lines.Text("PAGESIZE", info->wszPageSize);
    lines.Text("PRINTSIZE", info->wszPrintSize);
    lines.Text("PAGEORIENTATION", info->wszPageOrientation);
    lines.OnOff("PAGEROTATED", info->dwPageRotated);
    lines.Count("PAGESPERSHEET", info->wPagesPerSheet);
    lines.Percent("SCALING", info->wScaling);
    lines.OnOff("DUPLEX", info->dwDuplex);
    lines.OnOff("BOOKLETMODE", info->dwBookletMode);
    lines.Fraction("GUTTERWIDTH_LE", info->fGutterLongEdge);
    lines.Fraction("GUTTERWIDTH_SE", info->fGutterShortEdge);
    lines.OnOff("REDUCEIMAGETOFIT", info->dwReduceImageToFit);
    lines.OnOff("DOWNLOADTTFBITMAP", info->dwDownloadBitmap);
    lines.OnOff("DOWNLOADTTFOUTLINE", info->dwDownloadOutline);
    lines.OnOff("DISABLEDEVICEFONT", info->dwDisableDeviceFonts);
    lines.OnOff("PRINTTEXTASBLACK", info->dwPrintTextAsBlack);
    lines.OnOff("MIRRORPRINTING", info->dwMirrorPrinting);
    lines.Count("OUTPUTCOPIES", info->wOutputCopies);
    lines.OnOff("COLLATE", info->dwCollate);
    lines.OnOff("REVERSEORDER", info->dwReverseOrder);
    lines.OnOff("WATERMARK", info->dwWatermark);
    lines.OnOff("PROLOGEPILOG", info->dwPrologEpilog);
}

}  // namespace pcl5e
