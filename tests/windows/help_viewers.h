// Takes the place of WinHelp and HTML Help for one loaded module, and writes down what it asks of them.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace pcl5e::test {

class HelpViewers {
public:
    explicit HelpViewers(HMODULE module);
    ~HelpViewers();
    HelpViewers(const HelpViewers&) = delete;
    HelpViewers& operator=(const HelpViewers&) = delete;

    // Such as "WinHelp 10 C:\a.hlp about 1523: 1523=166": the command, the file, the control and the table of topics.
    std::vector<std::string> requests;
    std::vector<std::wstring> loadedLibraries;
    // As on a system without HTML Help: its library has no HtmlHelpA.
    bool withoutHtmlHelp = false;

private:
    // Redirects the module's own import of a function.
    template <class Function>
    void Replace(HMODULE module, const char* name, Function* replacement);

    std::vector<std::pair<ULONGLONG*, ULONGLONG>> m_originals;
};

}  // namespace pcl5e::test
