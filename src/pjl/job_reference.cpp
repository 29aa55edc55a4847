// Where the job comes from: its reference id, made of the computer's address and the time, and the address as text.
#include <algorithm>
#include <random>

#include "module/pdl_init.h"
#include "pjl/job_time.h"
#include "pjl/pjl_line.h"
#include "pjl/sibling_library.h"
#include "platform/network.h"
#include "platform/system.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

using platform::Ipv4Address;

constexpr std::string_view kNoAddress = "0.0.0.0";

// Every printable character that may stand between quotes.
constexpr std::string_view kDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&'()*+,-./:;<=>?@[]^_`{|}~ \\";
constexpr u32 kBase = 94;
static_assert(kDigits.size() == kBase);

// The last `count` digits of the value, the most significant first.
std::string EncodeBase94(u32 value, size_t count) {
    std::string digits(count, 0);
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= kBase) *digit = kDigits[value % kBase];
    return digits;
}

std::optional<Ipv4Address> FirstUsableAddress(const platform::Library& ipHelper) {
    for (const Ipv4Address& address : platform::ReadAddressTable(ipHelper)) {
        if (address != Ipv4Address{0, 0, 0, 0} && address != Ipv4Address{127, 0, 0, 1}) return address;
    }
    return std::nullopt;
}

std::string AddressPart(const std::optional<Ipv4Address>& address, const platform::DateTime& now) {
    // A generator of our own: the C library's belongs to the host's process.
    std::seed_seq seed{now.year, now.month, now.day, now.hour, now.minute, now.second};
    std::minstd_rand generator(seed);
    std::uniform_int_distribution<u32> random(0, 32767);
    std::string digits;
    for (size_t i = 0; i < Ipv4Address().size(); ++i) {
        digits += EncodeBase94(address ? (*address)[i] : random(generator), 2);
    }
    return digits;
}

std::string TimePart(const platform::DateTime& now) {
    const u32 hourOfYear = GetDayOfYear(now.year, now.month, now.day) * 24 + now.hour;
    return EncodeBase94(now.year % 100, 1) + EncodeBase94(hourOfYear, 2) +
           EncodeBase94(now.minute * 60 + now.second, 2) + EncodeBase94(now.millisecond, 2);
}

// The time's digits stand backwards between those of the address.
std::string JobReferenceId(std::string_view addressPart, std::string_view timePart) {
    std::string id(1, addressPart[0]);
    for (size_t i = 1; i < addressPart.size(); ++i) id += {timePart[timePart.size() - i], addressPart[i]};
    return id;
}

std::string Dotted(const Ipv4Address& address) {
    return Decimal(address[0]) + '.' + Decimal(address[1]) + '.' + Decimal(address[2]) + '.' + Decimal(address[3]);
}

std::string LastEthernetAddress(const std::vector<platform::Adapter>& adapters) {
    const auto last =
        std::find_if(adapters.rbegin(), adapters.rend(), [](const auto& each) { return each.isEthernet; });
    return last == adapters.rend() ? std::string(kNoAddress) : last->firstAddress;
}

bool IsWindows2000() {
    const platform::SystemVersion version = platform::GetSystemVersion();
    return version.isNt && version.major == 5 && version.minor == 0;
}

std::string Ipv6Address(CApiHostDevice& device) {
    // The library is told no size. The longest address, with its zone, has 65 characters.
    char text[kMaxPath] = {};
    StoreText(text, kNoAddress);
    CApiHostSettings* settings = device.GetSettings();
    if (settings && !IsWindows2000()) {
        const platform::Library library = LoadSiblingLibrary(*settings, u"ZVPLSWIP.DLL");
        if (const auto getAddress = library.Find<i32(char*)>("GetIPv6AddrStr")) getAddress(text);
    }
    return std::string(TextOf(text));
}

}  // namespace

void CPDLInit::SendPJL_SETKPJRI(CApiHostDevice& device) {
    if (!m_hIpHelper.Find<void()>(platform::kAddressTableExport)) {
        m_hIpHelper = {};
        return;
    }
    const platform::DateTime now = platform::LocalTime();
    PjlWriter(device).Quoted("KPJRI", JobReferenceId(AddressPart(FirstUsableAddress(m_hIpHelper), now), TimePart(now)));
}

std::string CPDLInit::GetIPAddressString(CApiHostDevice& device) {
    const platform::Library ipHelper = platform::LoadIpHelper();
    if (const auto address = FirstUsableAddress(ipHelper)) return Dotted(*address);
    if (const auto adapters = platform::ReadAdapters(ipHelper)) return LastEthernetAddress(*adapters);
    return Ipv6Address(device);
}

}  // namespace pcl5e
