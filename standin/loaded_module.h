// The module as a host has it: a library loaded by its path, and objects asked for by class name.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "host/host_object.h"
#include "platform/library.h"

namespace pcl5e::standin {

class LoadedModule {
public:
    static constexpr u32 kInterfaceVersion = 14;

    explicit LoadedModule(const std::filesystem::path& file)
        : library(platform::Library::FromFullPath(std::filesystem::absolute(file).make_preferred().u16string())) {
        if (!library) throw std::runtime_error("cannot load " + file.string());
    }

    template <class Interface>
    HostOwned<Interface> Create(const char* className, u32 version = kInterfaceVersion) const {
        void* object = library.Find<void*(const char*, u32)>("GetClass")(className, version);
        return HostOwned<Interface>(static_cast<Interface*>(object));
    }

    const platform::Library library;
};

}  // namespace pcl5e::standin
