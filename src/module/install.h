// Entering the module in the host's list of modules, removing it, and asking whether it is there.
#pragma once

#include "host/installer.h"

namespace pcl5e {

constexpr std::string_view kPdlClassName = "CPdlPcl5e";
constexpr std::string_view kControlSetClassName = "CDud5AControlSet";

enum class InstallResult : u32 {
    Done = 0,
    Refused = 1,
    NotWritten = 5,
    MissingCapability = 9,
    UnknownCommand = 10,
    NotInstalled = 11,
    NoRecord = 65535,
};

// `module` is the instance handle of this library.
InstallResult RegisterModule(CApiHostInstaller& installer, void* module);
InstallResult RemoveModuleInstall(CApiHostInstaller& installer);
InstallResult QueryModuleInstall(CApiHostInstaller& installer, void* module, ModuleInstallInfo* info);

}  // namespace pcl5e
