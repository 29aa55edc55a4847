// The scrambler, and the module's own settings, which it and two other writers need.
#include "pjl/machine_settings.h"
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::Not;

using Scrambler = IdentityTest;
using MachineSettings = IdentityTest;

// Takes two digits for each byte, so the text needs an even number of them; std::stoi throws on a
// pair that does not start with a hex digit.
std::vector<u8> FromHex(const std::string& hex) {
    std::vector<u8> bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST_F(Scrambler, ReproducesThePublishedRc4Vectors) {
    const std::array<std::string, 3> vectors[] = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
    };
    // One object takes all three keys in turn, so SetKey must rebuild the whole state; anything
    // left from the previous key would spoil the next row. Crypt works in place.
    CCodeScrambler cipher;
    for (const auto& [key, text, encrypted] : vectors) {
        std::vector<u8> data = BytesOfText(text);
        cipher.SetKey(BytesOfText(key));
        cipher.Crypt(data);
        EXPECT_EQ(data, FromHex(encrypted)) << key;
    }
}

TEST_F(Scrambler, ContinuesTheKeyStreamOfRfc6229AcrossCalls) {
    CCodeScrambler cipher;
    cipher.SetKey(FromHex("0102030405"));
    // Both buffers start as zeros, so encrypting them yields the bare key stream. The second call
    // has to go on at offset 256, where the RFC lists its own block, and not start again at 0.
    std::vector<u8> first(256), second(16);
    cipher.Crypt(first);
    cipher.Crypt(second);
    first.resize(16);
    EXPECT_EQ(first, FromHex("b2396305f03dc027ccc3524a0a1118a8"));
    EXPECT_EQ(second, FromHex("1cfcf62b03eddb641d77dfcf7f8d8c93"));
}

TEST_F(Scrambler, ReadsFieldsThatAnotherProgramScrambled) {
    CCodeScrambler scrambler;
    // The field holds the four characters and a terminator, five bytes. In the next line the
    // length of 5 keeps the two extra bytes out.
    EXPECT_EQ(scrambler.Unscramble(FromHex("7ad542eebd"), 5), "4711");
    EXPECT_EQ(scrambler.Unscramble(FromHex("7ad542eebdffff"), 5), "4711");
    // Longer than the pad.
    EXPECT_EQ(
        scrambler.Unscramble(FromHex("0fa3329efc39d83fdfeb9e5c9b64460706bf061ae81b97c8811ce0f5bcd70594c50135"), 35),
        std::string(34, 'A'));
}

TEST_F(Scrambler, GivesAnEmptyTextForAFieldThatHoldsNone) {
    CCodeScrambler scrambler;
    // Five characters fill the field and leave no room for the terminator, so the text is refused
    // as a whole, not returned without its end.
    EXPECT_EQ(scrambler.Unscramble(BytesOfText(Scramble("12345", 5)), 5), "") << "no terminator";
    EXPECT_EQ(scrambler.Unscramble(std::vector<u8>(130), 130), "");
    EXPECT_EQ(scrambler.Unscramble({}, 130), "");
    for (const char* name : {"ScramblerKey", "ScramblerPad"}) {
        // Both settings are put back first, so that each round lacks only the one it names.
        InstallMachineSettings();
        MachineSetting(name) = {};
        EXPECT_EQ(scrambler.Unscramble(BytesOfText(Scramble("4711", 5)), 5), "") << name;
    }
}

TEST_F(MachineSettings, NeedNoTerminatorAndHaveNoBuiltInValue) {
    // Fourteen bytes are the seven UTF-16 characters of the key without their terminator.
    MachineSetting("LockKey").bytes.resize(14);
    EXPECT_EQ(LockKey(), "7531975");
    Machine().machineValues.clear();
    EXPECT_EQ(ScramblerKey() + DefaultAccessCode() + LockKey(), "");
    EXPECT_THAT(ScramblerPad(), testing::IsEmpty());
}

TEST_F(MachineSettings, AMalformedOneReadsAsEmptyAndIsTracedByNameOnly) {
    // The rows fail by length, by character or by type. The last one has seven characters, as many
    // as a good lock key, so its line end is what rules it out. Each value contains 777, which the
    // check on the trace relies on.
    const std::pair<std::string, platform::RegistryValue> cases[] = {
        {"ScramblerKey", TextValue(u"777 too short")},
        {"ScramblerKey", TextValue(u"777 not ASCII\u00E9")},
        {"ScramblerPad", BinaryValue(std::string(33, '7'))},
        {"ScramblerPad", TextValue(u"777777777777777")},
        {"DefaultAccessCode", TextValue(u"777a")},
        {"DefaultAccessCode", TextValue(u"77777")},
        {"DefaultAccessCode", DwordValue(7777)},
        {"LockKey", TextValue(u"777777")},
        {"LockKey", TextValue(u"77777\r\n")},
    };
    for (const auto& [name, value] : cases) {
        // The reset comes first, so that neither the previous row's bad value nor its trace is
        // left when this row is set up.
        ResetMachine();
        TurnTraceOn();
        InstallMachineSettings();
        MachineSetting(name) = value;
        // All four settings are read, not just the bad one, so the single trace line expected
        // below also shows that the three good ones are read without a complaint.
        const std::map<std::string, size_t> sizes{{"ScramblerKey", ScramblerKey().size()},
                                                  {"ScramblerPad", ScramblerPad().size()},
                                                  {"DefaultAccessCode", DefaultAccessCode().size()},
                                                  {"LockKey", LockKey().size()}};
        EXPECT_EQ(sizes.at(name), 0U) << name;
        EXPECT_THAT(Machine().debuggerLines, testing::ElementsAre(AllOf(HasSubstr(name), Not(HasSubstr("777")))));
    }
}

}  // namespace
}  // namespace pcl5e::test
