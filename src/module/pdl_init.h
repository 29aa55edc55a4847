// CPDLInit writes all of a job that is not page content: the PJL header and trailer and the VERBALINE blocks.
// This header is a table of contents, grouped by the file that defines each member.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/brush.h"
#include "host/device.h"
#include "host/job_codes.h"
#include "host/plug_in.h"
#include "host/print_manager.h"
#include "host/settings.h"
#include "module/cluster.h"
#include "pcl/codes.h"
#include "platform/library.h"

namespace pcl5e {

// The language that the job header announces, as the driver's modules number them. This module's is `Pcl`.
enum class PdlId : i32 { None = 0, ColorPcl = 1, Pcl = 2, Vpdl = 3, Pdf = 7, Oakt = 9, PclOl = 13 };

// The key of the model switches and of the module's own settings, under HKEY_LOCAL_MACHINE.
constexpr const char* kSharedFilesKey = "SOFTWARE\\Vantrel Oska\\Shared Files";

class CPDLInit {
public:
    explicit CPDLInit(PdlId pdlId = PdlId::None);
    virtual ~CPDLInit() = default;

    // module/pdl_init.cpp
    static bool IsVerbaline(CApiHostDevice& device);
    static bool IsUnicodeModel(CApiHostDevice& device);
    void SetModelClass(CApiHostDevice& device);
    // In the code page chosen at construction. With none chosen they copy character by character, unless `force`
    // asks for the system's. A text that cannot be converted gives an empty one.
    std::u16string CopyString(std::string_view text, bool force = false) const;
    std::string CopyString(std::u16string_view text, bool force = false) const;

    // module/plug_ins.cpp
    static void NotifyFeaturePlugins(CApiHostDevice& device, JobEvent event, u32 value);
    static bool IsInFeatureSet(CApiHostDevice& device, std::string_view library);
    static bool RunFeaturePlugin(CApiHostDevice& device);

    // cmdlang/blocks.cpp. No VERBALINE writer writes anything on a model without that language.
    static void SendVerbalineStart(CApiHostDevice& device);
    static void SendVerbalineExit(CApiHostDevice& device);
    static void SendVerbalineSEM6(CApiHostDevice& device);
    static void SendVerbalineF_OF(CApiHostDevice& device);
    static void SendVerbalineF_ON(CApiHostDevice& device);
    static void SendVerbalineReset(CApiHostDevice& device);
    static void SendVerbalineSTM0(CApiHostDevice& device);
    void SendVerbalineJobBlock(CApiHostDevice& device);
    void SendVerbalineJobBlockLegacy(CApiHostDevice& device);

    // cmdlang/output_bin.cpp
    static void SendVerbalineOutputBin(CApiHostDevice& device);
    static void SendVerbalineJOG(CApiHostDevice& device);

    // cmdlang/finishing.cpp
    static void SendVerbalineSTPL(CApiHostDevice& device);
    static void SendVerbalinePNCH(CApiHostDevice& device);
    static void SendVerbalineSTPC(CApiHostDevice& device);
    static void SendVerbalineBKLT(CApiHostDevice& device);

    // cmdlang/job_storage.cpp
    static void CheckSendJOBT(CApiHostDevice& device);
    static void SendVerbalineJOBS(CApiHostDevice& device);

    // cmdlang/color.cpp
    static void SendVerbalineSIR(CApiHostDevice& device);
    static void SendVerbalineSCG(CApiHostDevice& device);
    static void SendVerbalineColorSettings(CApiHostDevice& device);

    // cmdlang/media.cpp
    static void SendVerbalineMTYP(CApiHostDevice& device);
    static void SendVerbalineMediaTypeComment(CApiHostDevice& device);
    static void SendVerbalinePSRC(CApiHostDevice& device);

    // cmdlang/paper.cpp. The picture frame is in decipoints.
    void SendVerbalineSPSZ(CApiHostDevice& device);
    static void SendVerbalineSPSZReset(CApiHostDevice& device);
    void SendVerbalineSCSZ(CApiHostDevice& device);
    static void SendVerbalineRGST(CApiHostDevice& device, f32 xMillimetres, f32 yMillimetres);
    void SendVerbalinePaperComment(CApiHostDevice& device);
    static u16 GetPictureFrameWidth(CApiHostDevice& device, i32 resolution);
    static u16 GetPictureFrameHeight(CApiHostDevice& device, i32 resolution);

    // cmdlang/page_setup.cpp. On a model that cannot print both sides, GetPclDuplexMode clears the job's duplex bits.
    static bool IsLongEdgeFeedPaper(CApiHostDevice& device);
    static bool ExchangesBindings(CApiHostDevice& device);
    static PclDuplex GetPclDuplexMode(CApiHostDevice& device);
    static u16 GetPclCopies(CApiHostDevice& device);

    // cmdlang/orientation.cpp
    static PclOrientation GetPclOrientation(CApiHostDevice& device);
    PclOrientation GetPclOrientationFinishing(CApiHostDevice& device) const;
    // By whichever of the two the job calls for.
    PclOrientation DecideOrientation(CApiHostDevice& device) const;

    // cmdlang/guide_page_drawn.cpp. False when the host cannot give the surface a bitmap to draw into.
    bool DrawDuplexGuidePage(CApiHostDevice& device, CApiHostSurface& surface) const;
    // cmdlang/guide_page_verbaline.cpp. The printer draws the same sheet, and ejects it. Always 1: nothing can fail.
    u32 SendVerbalineDuplexGuidePage(CApiHostDevice& device) const;

    // pjl/job_header.cpp
    void SendPJLJobHeader(CApiHostDevice& device);

    // pjl/job_header_legacy.cpp
    void SendPJLJobHeaderLegacy(CApiHostDevice& device);
    static void SendPJL_SETMTANDEM(CApiHostDevice& device);
    static void SendPJL_SETQTY(CApiHostDevice& device);

    // pjl/job_frame.cpp. The opening is what both headers start with, up to the ready message.
    static void SendUEL(CApiHostDevice& device);
    void SendJobOpening(CApiHostDevice& device);
    void SendPJL_EOJ(CApiHostDevice& device);
    void SendPJL_ENTERLANGUAGE(CApiHostDevice& device) const;
    bool IsPcl5() const { return m_nPdlId == PdlId::Pcl || m_nPdlId == PdlId::ColorPcl; }

    // pjl/basic_lines.cpp. The eco lines take one of three forms, chosen by the model for both families.
    void SendPJL_SETRESOLUTION(CApiHostDevice& device) const;
    static void SendPJL_SETKRESOLUTIONCONVERSION(CApiHostDevice& device);
    void SendPJL_SETBITSPERPIXEL(CApiHostDevice& device) const;
    static void SendEcoLines(CApiHostDevice& device);

    // pjl/comment_lines.cpp. The INFO comment first clears from the job what the printer cannot or may not do.
    static void SendJobComments(CApiHostDevice& device);
    static void SendPJL_COMMENTOVRA(CApiHostDevice& device);

    // pjl/booklet_lines.cpp
    void SendPJL_SETKBOOKLET(CApiHostDevice& device);

    // pjl/output_bin_lines.cpp
    void SendPJL_SETOUTBIN(CApiHostDevice& device);
    static void SendPJL_SETKROTATEDCOLLATION(CApiHostDevice& device);

    // pjl/finishing_lines.cpp. Every line from the booklet's to the rotated collation.
    void SendFinishingLines(CApiHostDevice& device);

    // pjl/legacy_finishing_lines.cpp
    static void SendLegacyFinishingLines(CApiHostDevice& device, const LegacyOptionTable& options);
    static void SendPJL_SETMOUTBIN(CApiHostDevice& device);
    static void SendPJL_SETFINISHLegacy(CApiHostDevice& device);
    static void SendPJL_SETOUTBINLegacy(CApiHostDevice& device);

    // pjl/legacy_insert_lines.cpp
    static void SendLegacyInsertLines(CApiHostDevice& device, const LegacyOptionTable& options);

    // pjl/color_lines.cpp. The restriction is written into the host's job settings, for every later reader to see.
    static void EnforceColorRestriction(CApiHostDevice& device, JobSettings* job, const MdBase& model);
    void SendColorLines(CApiHostDevice& device) const;
    static void SendPJL_SETKCOLORPRODUCT(CApiHostDevice& device);

    // pjl/system_info_lines.cpp
    void SendPJL_SYSTEMINFO(CApiHostDevice& device) const;

    // pjl/device_switches.cpp
    static void SendFeedEdgeLines(CApiHostDevice& device);
    static void SendPJL_SETKJOBSPOOLPRINT(CApiHostDevice& device);
    static void SendSheetSwitches(CApiHostDevice& device);
    static void SendPJL_SETKMANUALDUPLEX(CApiHostDevice& device);
    static void SendPJL_SETKPRINTGRAYS(CApiHostDevice& device);
    static void SendEngineSwitches(CApiHostDevice& device);

    // pjl/media_lines.cpp. No job uses these.
    static void SendPJL_SETMEDIATYPE(CApiHostDevice& device);
    static void SendPJL_SETPAPER(CApiHostDevice& device);
    static void SendPJL_SETKINTRAYSELECT(CApiHostDevice& device);
    static void SendPJL_SETCOPIES(CApiHostDevice& device);
    bool IsReverseOrientation(CApiHostDevice& device) const;
    static Binding GetDuplexMode(CApiHostDevice& device);
    static u16 GetCopiesForCollation(CApiHostDevice& device);

    // pjl/job_name.cpp. The first name that is not empty stays for the life of the object.
    const std::string& ModifyJobName(CApiHostDevice& device);
    // That name in the encoding that the model takes (`inUtf8`: `TakesUtf8Names`); nothing when that cannot be told.
    std::optional<std::string> JobNameForLine(CApiHostDevice& device, const std::string& name, bool inUtf8) const;
    static bool TakesUtf8Names(CApiHostDevice& device);
    static std::string ConvertJobNameToUtf8(CApiHostDevice& device, std::string_view ansi);
    void SendPJL_SETJOBNAME(CApiHostDevice& device);

    // pjl/user_name.cpp
    static void SendPJL_SETUSERNAME(CApiHostDevice& device);
    static std::string PanelUserName(CApiHostDevice& device);
    static void SendPJL_DOMAINNAME(CApiHostDevice& device);

    // pjl/job_reference.cpp. The reference id needs m_hIpHelper loaded. Without an address the text is "0.0.0.0".
    void SendPJL_SETKPJRI(CApiHostDevice& device);
    static std::string GetIPAddressString(CApiHostDevice& device);

    // pjl/hand_over.cpp. A value that is absent has no bytes. Only GetJobAccountID also tries the thread's own hive.
    std::vector<u8> GetJobAccountID(CApiHostDevice& device, const char* name) const;
    std::vector<u8> GetUserRegValue(CApiHostDevice& device, const char* name) const;
    void DeleteOneShotValue(CApiHostDevice& device, const char* name) const;
    // Creates the key when it is missing; true only when the value was there and is gone.
    static bool DeleteUserRegValue(std::string_view keyPath, std::string_view valueName);

    // pjl/accounting.cpp
    void SendPJL_SETKJOBMANAGERCODE(CApiHostDevice& device) const;
    void SendPJL_SETMJOBMANAGERCODE(CApiHostDevice& device) const;

    // pjl/print_manager.cpp, pjl/user_login.cpp, pjl/user_box.cpp, pjl/job_storage.cpp
    void SendPJL_SETZVPM2(CApiHostDevice& device) const;
    void SendPJL_SETKLOGIN(CApiHostDevice& device) const;
    void SendPJL_SETUSERBOX(CApiHostDevice& device) const;
    void SendPJL_JOBSTORAGE(CApiHostDevice& device);

    // pjl/status_return.cpp
    static void SendPJL_OPMSG(CApiHostDevice& device);
    void SendPJL_SETKSENDADDR(CApiHostDevice& device);
    void SendPJL_SETKSENDPORT(CApiHostDevice& device) const;
    void SendPJL_SETKLOCKKEY(CApiHostDevice& device) const;
    void SendPJL_USTATUSON(CApiHostDevice& device) const;
    void SendPJL_SETSTATUSJOBNAME(CApiHostDevice& device) const;
    void SendPJL_USTATUSOFF(CApiHostDevice& device) const;

    // pjl/finish_notice.cpp
    void SendPJL_SETKJOBFINISHNOTICE(CApiHostDevice& device);
    static void SendPJL_SETKJOBSUSPENDMODE(CApiHostDevice& device);

    // pjl/color_count_log.cpp. No job calls it. False on a file error.
    bool CreateColorCountLog(CApiHostDevice& device, u32 colorPages, u32 monoPages);

    // drawing/brushes.cpp
    static i32 GetPatternScale(CApiHostDevice& device);
    // Whether one of the printer's own hatches may stand for the brush.
    static bool IsSimpleRopPair(CApiHostBrush* brush, u32 foreMix, u32 backMix);

protected:
    CApiHostDevice* m_pHost = nullptr;
    const PdlId m_nPdlId;

private:
    const u32 m_nCodePage;  // 0: none chosen
    ClusterProbe m_cluster;

    // Set by SetModelClass, and never cleared.
    bool m_bJapaneseEnvelopes = false;
    bool m_bNewModelFeatures = false;

    // pjl/: what one job header leaves for the pages, the trailer and the next header.
    OrientationKind m_nStapleOrientation{};  // for which the job header chose the stapler; 0 until it has
    bool m_bManualDuplexToggle = false;      // the next manual-duplex job is the second half of its document
    std::string m_szJobName;
    bool m_bJobNameUtf8 = false;
    bool m_bStatusReturn = true;  // until a job names a receiver whose address is malformed
    bool m_bColorCountLogged = false;
    platform::Library m_hIpHelper;
};

}  // namespace pcl5e
