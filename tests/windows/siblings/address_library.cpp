// Stands in for the library that finds a computer's IPv6 address.
#include <string_view>

extern "C" __declspec(dllexport) int GetIPv6AddrStr(char* text) {
    constexpr std::string_view kAddress = "fe80:1111:2222:3333:4444:5555:6666:7777%4294967295";
    text[kAddress.copy(text, kAddress.size())] = 0;
    return 1;
}
