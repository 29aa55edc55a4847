// The operations of the stand-in's dialog site, by position.
#include "standin/dialog_site.h"

#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

// Answers what a dialog of the module asks of its site: the settings and, unless the switch is
// off, an object that tells the kind of platform. Both are members of the site, so the pointers
// handed out are good only while it lives.
const HostObject::Operation* PlatformInfoTable() {
    static const FunctionTable table{Bind(1, [](PlatformInfo& self) { return self.kind; })};
    return table.Operations();
}

const HostObject::Operation* DialogSiteTable() {
    static const FunctionTable table{
        Bind(8, [](DialogSite& self) -> CApiHostSettings* { return &self.settings; }),
        Bind(9,
             [](DialogSite& self) -> CApiHostPlatformInfo* {
                 return self.hasPlatformInfo ? &self.platformInfo : nullptr;
             }),
    };
    return table.Operations();
}

}  // namespace

PlatformInfo::PlatformInfo() : CApiHostPlatformInfo(PlatformInfoTable()) {}

DialogSite::DialogSite() : CApiHostDlgSite(DialogSiteTable()) {}

}  // namespace pcl5e::standin
