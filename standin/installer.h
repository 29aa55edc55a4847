// The stand-in's list of modules.
#pragma once

#include <map>
#include <string>

#include "host/installer.h"
#include "platform/code_pages.h"
#include "standin/function_table.h"

namespace pcl5e::standin {

// Answers a module's installer calls from plain maps and flags that stay open to whoever owns the
// object. The operations are numbered, and one static table binds each number to a member or a
// small lambda; the constructor hands that table to the base class. Module entries go in through
// Store and come back through Read under the same name, while the flags decide whether calls
// succeed.
class Installer : public CApiHostInstaller {
public:
    Installer() : CApiHostInstaller(Table()) {}

    std::map<std::string, ModuleRegEntry> entries;
    std::map<std::u16string, u64> fileStamps;
    std::string formattedName = "ZV5E60_WL.dll";
    bool answersNoName = false;
    bool allowsInstall = true;
    bool hasCapability = true;
    bool wantsNarrowPath = false;
    bool isWritable = true;

private:
    static const Operation* Table() {
        using Self = Installer;
        static const FunctionTable table{
            Bind(5, [](Self& self, const char16_t* path) { return self.fileStamps[path]; }),
            Bind(6, [](Self& self) { return self.wantsNarrowPath; }),
            Bind<&Self::Read>(7),
            Bind<&Self::Store>(8),
            Bind(9,
                 [](Self& self, const char* base, u32 number) { self.entries.erase(base + std::to_string(number)); }),
            Bind(13, [](Self& self, u32 capability) { return self.hasCapability && capability == 2; }),
            Bind(14, [](Self& self) { return self.allowsInstall; }),
            Bind<&Self::Widen>(18),
            Bind(21, [](Self& self, const char* /*pattern*/) { return self.FormattedName(); }),
        };
        return table.Operations();
    }

    const char* FormattedName() const { return answersNoName ? nullptr : formattedName.c_str(); }

    bool Read(const char* name, ModuleRegEntry* entry) {
        // An unknown name leaves the caller's entry untouched, and testing first keeps operator[]
        // from adding an empty one.
        if (entries.contains(name)) *entry = entries[name];
        return entries.contains(name);
    }

    bool Store(const char* name, const ModuleRegEntry* entry) {
        if (isWritable) entries[name] = *entry;
        return isWritable;
    }

    void Widen(char16_t* out, const char* text, uptr) {
        // The copy returns how many characters it wrote, at most kMaxPath - 1, and the terminator
        // goes right behind them, so the buffer needs kMaxPath characters.
        out[platform::ToWide(text, platform::kSystemCodePage).copy(out, kMaxPath - 1)] = 0;
    }
};

}  // namespace pcl5e::standin
