// The user's and the driver's settings, which hold for every job. The block may end with its last field, so it is
// never copied whole.
#pragma once

#include "host/host_object.h"
#include "support/bits.h"
#include "support/text.h"

namespace pcl5e {

// Named by the hole patterns that the unit makes.
enum class PunchUnit : u16 { TwoHoles = 1, TwoOrThreeHoles = 2, TwoOrFourHoles = 3, FourHoles = 4 };

// Any other value shows the job's name.
enum class ReadyMessage : u16 { UserName = 1, DisplayText = 2 };

// A view of the host's bytes, to be used through a pointer or reference. Naming a field inside an
// `unread` run means splitting the run so that the parts still add up; otherwise every later field
// moves.
struct DriverSettings {
    u8 unread0[8];
    // Mixes two kinds of bits: what is installed, and how the printer is to be used. The methods
    // below keep them apart.
    u32 dwDeviceOptions;
    u16 wPunchUnit;
    u8 unread14[2];
    u32 dwJobOptions;
    u8 bAccountFromHost;
    u8 unread21[1];
    // Room for 9 characters and a terminator. Bound a read by the array, since the next field
    // follows directly.
    char szAccountCode[10];
    u16 wReadyMsgMode;
    u8 unread34[14];
    u32 dwOptionFlags;
    u8 unread52[40];
    u32 dwControlSetValue;
    u8 unread96[97];
    u8 bPdlSelect;
    u8 unread194[2];
    u32 dwDialogFlags;
    u8 unread200[12];
    u32 dwMediaFlags;
    u8 unread216[8];
    u16 wPdlOptions;
    u8 unread226[8];
    u16 wPaperKeywordVariant;
    u8 unread236[16];
    u8 bLanguageOverride;
    u8 unread253[3];
    u32 dwLanguage;
    u8 unread260[156];
    u16 wStampFlags;
    u8 unread418[602];
    u8 bUserLogin;
    u8 bLoginPasswordPlain;
    u8 bLoginNoHostValue;
    char szLoginId0[17];
    // The layout gives the two texts no size: each may run up to the field that follows it.
    char szLoginPassword0[884];
    char szLoginId1[129];
    char szLoginPassword1[129];
    // The second text without a given size: 2182 + 650 = 2832, where the next field starts. The
    // number is the distance, not a length that the host promises.
    char szLoginIdAlt[650];
    u8 bPrintManager;
    u8 bPrintManagerLogin;
    u8 unread2834[774];
    // Wide arrays count characters, not bytes: 261 of them take 522 bytes, and 3608 + 522 = 4130.
    char16_t wszVnpmInfo1[261];
    char16_t wszVnpmInfo2[21];
    i32 nPrintMgrCredSource;
    u8 unread4176[8];
    u8 bJobFinishNotice;
    u8 bNoticeAddrFromUser;
    u8 bNoticeAddrFromSettings;
    // Keeps the wide text that follows on an even offset.
    u8 unread4187[1];
    char16_t wszNoticeAddress[132];
    u8 bReportPageCount;
    u8 unread4453[531];
    u8 bSiteServerIp;
    u8 bJobSuspend;
    char szUserName[260];
    char szDisplayText[260];
    char16_t wszNoticeAddressAlt[257];
    u32 dwLargePaperFlip;
    u8 bWideUserName;
    u8 unread6025[1];
    char16_t wszUserName[322];
    // The size of the struct is rounded up to a multiple of 4, which can lie beyond the end of
    // this text. A copy by `sizeof` could then read past the host's block.
    char szStampText[kMaxPath];

    // What is installed in the printer.
    bool HasDuplexOption() const { return Bit(dwDeviceOptions, 0); }
    bool HasStorageDevice() const { return Bit(dwDeviceOptions, 1); }
    bool HasCollationDevice() const { return Bit(dwDeviceOptions, 2); }
    // Either one is enough; callers that need the storage itself must ask for it alone.
    bool HasStorageOrCollationDevice() const { return HasStorageDevice() || HasCollationDevice(); }
    bool HasTandem() const { return Bit(dwDeviceOptions, 7); }
    bool HasCopyOption() const { return Bit(dwDeviceOptions, 21); }
    // Widest of the three tests: bit 21 alone makes it true while the one for storage or collation
    // stays false.
    bool HasCopyDevice() const { return HasStorageOrCollationDevice() || HasCopyOption(); }
    // The cast checks nothing. A stored 0 or 5 comes back as a value without a name, so a switch
    // needs a default.
    PunchUnit Punch() const { return static_cast<PunchUnit>(wPunchUnit); }

    // How the printer is used.
    bool RemapsPaperSource() const { return Bit(dwDeviceOptions, 8); }
    bool IsMonoOnly() const { return Bit(dwDeviceOptions, 10); }
    bool TakesCollationFromJob() const { return Bit(dwDeviceOptions, 12); }
    bool IsColorRestricted() const { return Bit(dwJobOptions, 7); }
    // A two-bit field with values 0 to 3: 0x200 in the options gives 2, and 0x300 gives 3.
    u32 CopySource() const { return Bits(dwJobOptions, 8, 9); }
    // Compares the whole field, so 3 does not count although it contains the same bit.
    bool TakesCopiesFromDevMode() const { return CopySource() == 2; }
    // Bitmaps go out as they come: unconverted, without super resolution, and a blank page stays unmarked.
    bool SendsBitmapsDirectly() const { return Bit(dwOptionFlags, 0); }
    bool OmitsAutoMediaType() const { return Bit(dwMediaFlags, 2); }
    bool UsesMetricPaperNames() const { return wPaperKeywordVariant != 0; }
    // Looks at bit 0 only: a stored 2 means no, whereas the paper names above react to any value
    // but 0.
    bool FlipsLargePaper() const { return Bit(dwLargePaperFlip, 0); }

    // The job header and its comments.
    bool HasJobAccounting() const { return Bit(dwJobOptions, 2); }
    bool WantsReadyMessage() const { return Bit(dwJobOptions, 3); }
    ReadyMessage ReadyMessageText() const { return static_cast<ReadyMessage>(wReadyMsgMode); }
    bool WantsInfoComments() const { return Bit(dwJobOptions, 6); }
    bool WantsApplicationComment() const { return Bit(dwJobOptions, 21); }
    bool HasCustomStamp() const { return Bit(wStampFlags, 0); }
    // Either byte is enough, and any value but 0 counts as set.
    bool TakesPlainLoginData() const { return bLoginPasswordPlain != 0 || bLoginNoHostValue != 0; }
    // Zero is the positive answer here, so a block filled with zeros takes the login from the
    // client.
    bool TakesPrintManagerLoginFromClient() const { return nPrintMgrCredSource == 0; }
    // Needs both switches; the login switch has no effect here while the print manager is off.
    bool WantsPrintManagerComments() const { return bPrintManager != 0 && bPrintManagerLogin != 0; }

    // What follows from the selected printer language.
    bool KeepsPromptedBoxValues() const { return bPdlSelect == 3; }
    // The tests in this group compare the same byte with different values, so at most one of them
    // holds.
    bool OmitsCopiesLine() const { return bPdlSelect == 7; }
    bool OmitsQuietMode() const { return bPdlSelect == 11; }

    // The settings dialog. The host keeps its one switch in two places.
    bool PrintsTextAsBlack() const { return Bit(wPdlOptions, 3); }
    // Change the switch only through here. The getter reads the first place alone, so a write to
    // just one of them would leave the two in disagreement unnoticed. Switching on sets 0x8 in the
    // first and 0x2 in the second.
    void SetPrintTextAsBlack(bool on) {
        SetBit(wPdlOptions, 3, on);
        SetBit(dwDialogFlags, 1, on);
    }
};
// Each named field has its line, in bytes from the start of the block. A new field needs one too,
// as a wrong `unread` length shows up in the fields after it.
HOST_OFFSET(DriverSettings, dwDeviceOptions, 8);
HOST_OFFSET(DriverSettings, wPunchUnit, 12);
HOST_OFFSET(DriverSettings, dwJobOptions, 16);
HOST_OFFSET(DriverSettings, bAccountFromHost, 20);
HOST_OFFSET(DriverSettings, szAccountCode, 22);
HOST_OFFSET(DriverSettings, wReadyMsgMode, 32);
// 34 + 14 unread bytes = 48.
HOST_OFFSET(DriverSettings, dwOptionFlags, 48);
HOST_OFFSET(DriverSettings, dwControlSetValue, 92);
HOST_OFFSET(DriverSettings, bPdlSelect, 193);
HOST_OFFSET(DriverSettings, dwDialogFlags, 196);
HOST_OFFSET(DriverSettings, dwMediaFlags, 212);
HOST_OFFSET(DriverSettings, wPdlOptions, 224);
HOST_OFFSET(DriverSettings, wPaperKeywordVariant, 234);
HOST_OFFSET(DriverSettings, bLanguageOverride, 252);
HOST_OFFSET(DriverSettings, dwLanguage, 256);
HOST_OFFSET(DriverSettings, wStampFlags, 416);
HOST_OFFSET(DriverSettings, bUserLogin, 1020);
HOST_OFFSET(DriverSettings, bLoginPasswordPlain, 1021);
HOST_OFFSET(DriverSettings, bLoginNoHostValue, 1022);
HOST_OFFSET(DriverSettings, szLoginId0, 1023);
// The login texts are packed without gaps: 1023 + 17 = 1040, and 1040 + 884 = 1924.
HOST_OFFSET(DriverSettings, szLoginPassword0, 1040);
HOST_OFFSET(DriverSettings, szLoginId1, 1924);
HOST_OFFSET(DriverSettings, szLoginPassword1, 2053);
HOST_OFFSET(DriverSettings, szLoginIdAlt, 2182);
HOST_OFFSET(DriverSettings, bPrintManager, 2832);
HOST_OFFSET(DriverSettings, bPrintManagerLogin, 2833);
HOST_OFFSET(DriverSettings, wszVnpmInfo1, 3608);
HOST_OFFSET(DriverSettings, wszVnpmInfo2, 4130);
HOST_OFFSET(DriverSettings, nPrintMgrCredSource, 4172);
HOST_OFFSET(DriverSettings, bJobFinishNotice, 4184);
HOST_OFFSET(DriverSettings, bNoticeAddrFromUser, 4185);
HOST_OFFSET(DriverSettings, bNoticeAddrFromSettings, 4186);
HOST_OFFSET(DriverSettings, wszNoticeAddress, 4188);
HOST_OFFSET(DriverSettings, bReportPageCount, 4452);
HOST_OFFSET(DriverSettings, bSiteServerIp, 4984);
HOST_OFFSET(DriverSettings, bJobSuspend, 4985);
HOST_OFFSET(DriverSettings, szUserName, 4986);
HOST_OFFSET(DriverSettings, szDisplayText, 5246);
HOST_OFFSET(DriverSettings, wszNoticeAddressAlt, 5506);
HOST_OFFSET(DriverSettings, dwLargePaperFlip, 6020);
HOST_OFFSET(DriverSettings, bWideUserName, 6024);
HOST_OFFSET(DriverSettings, wszUserName, 6026);
// 322 wide characters take 644 bytes, and 6026 + 644 = 6670.
HOST_OFFSET(DriverSettings, szStampText, 6670);

}  // namespace pcl5e
