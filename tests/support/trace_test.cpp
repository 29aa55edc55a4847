// The debug trace: its switch, its lines and their nesting.
#include "support/trace.h"

#include <gmock/gmock.h>

#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

const std::string kSwitch = "SOFTWARE\\Vantrel\\QdDriver\\Debug";

TEST(Trace, IsOnOnlyForTheNumberOneOfAtMostFourBytes) {
    // One byte is enough, but five are too many even when they begin with 1. {1, 0, 0, 1} is false
    // because all the bytes given count, not just the first.
    const std::pair<std::vector<u8>, bool> cases[] = {
        {{1, 0, 0, 0}, true},  {{1}, true}, {{0, 0, 0, 0}, false},    {{2, 0, 0, 0}, false},
        {{1, 0, 0, 1}, false}, {{}, false}, {{1, 0, 0, 0, 0}, false},
    };
    for (const auto& [bytes, on] : cases) {
        // The switch is read once and remembered, so without a reset the first case's answer would
        // serve for the others.
        ResetMachine();
        Machine().machineValues[kSwitch] = {platform::ValueType::Binary, bytes};
        EXPECT_EQ(IsDebugTraceOn(), on) << testing::PrintToString(bytes);
    }
}

TEST(Trace, ReadsItsSwitchOnceAndWritesNothingWhenOff) {
    // This call reads the switch while it is absent. Setting it afterwards changes nothing, and a
    // trace object made while it is off leaves the depth at 0.
    DebugTrace("unseen");
    Machine().machineValues[kSwitch] = DwordValue(1);
    const CFuncTrace trace("unseen");
    DebugTraceW(u"unseen");
    EXPECT_THAT(Machine().debuggerLines, testing::IsEmpty());
    EXPECT_EQ(g_trace.depth, 0);
}

TEST(Trace, PrefixesALineAndCutsItTo511Characters) {
    TurnTraceOn();
    DebugTrace("%s=%d\n", "pages", 3);
    // An argument is inserted as it is: the %s inside it is not expanded and takes no further
    // argument.
    DebugTraceW(u"%s and %s\n", {u"caf\u00E9 %s", u"tea"});
    DebugTrace("%s", std::string(600, 'n').c_str());
    DebugTraceW(u"%s", {std::u16string(600, u'w')});
    // The prefix is 11 characters and counts towards the 511, which leaves 500 for the text.
    EXPECT_THAT(Machine().debuggerLines,
                ElementsAre("Wl User  : pages=3\n", "Wl User  : caf\xC3\xA9 %s and tea\n",
                            "Wl User  : " + std::string(500, 'n'), "Wl User  : " + std::string(500, 'w')));
}

TEST(Trace, IndentsNestedOperationsAndNeverTakesALabelAsAFormat) {
    TurnTraceOn();
    {
        const CFuncTrace outer("Outer()");
        const CFuncTrace inner("100%s");
        // Objects are destroyed in reverse order, so the lines close from the inside out. A null
        // label writes an Enter line but no Leave line; it still gives its level back, as the
        // Leave lines of the other two have the same indent as their Enter lines.
        const CFuncTrace unlabelled(nullptr);
    }
    EXPECT_THAT(Machine().debuggerLines,
                ElementsAre("Wl User  : Enter -->> Outer()  \n", "Wl User  : Enter  -->> 100%s  \n",
                            "Wl User  : Enter   -->>  \n", "Wl User  : Leave  <<-- 100%s \n",
                            "Wl User  : Leave <<-- Outer() \n"));
}

}  // namespace
}  // namespace pcl5e::test
