// The stand-in's side of a dialog of the module.
#pragma once

#include "host/dialog_site.h"
#include "standin/settings.h"

namespace pcl5e::standin {

class PlatformInfo : public CApiHostPlatformInfo {
public:
    PlatformInfo();

    PlatformKind kind = PlatformKind::Nt;
};

class DialogSite : public CApiHostDlgSite {
public:
    DialogSite();

    Settings settings;
    PlatformInfo platformInfo;
    bool hasPlatformInfo = true;  // false: the site answers null for it
};

}  // namespace pcl5e::standin
