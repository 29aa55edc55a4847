// The control set, which resets the host's option word when the selected language is its own.
#include "ui/control_set.h"

#include <gtest/gtest.h>

#include "standin/settings.h"

namespace pcl5e::test {
namespace {

TEST(ControlSet, ResetsTheOptionWordOnlyWhenTheSelectedLanguageIsItsOwn) {
    standin::Settings settings;
    settings.pdlIds = {{3, 7}, {4, 8}};
    CDud5AControlSet set;
    const auto wordAfterReset = [&](u8 selector) {
        settings.driver.bPdlSelect = selector;
        settings.driver.dwControlSetValue = 0xFF;
        set.ResetOptionWord(&settings);
        return settings.driver.dwControlSetValue;
    };

    EXPECT_EQ(wordAfterReset(3), 0xFFU);
    EXPECT_EQ(wordAfterReset(9), 2U) << "a new set has the id 0";

    set.SetId(7);
    EXPECT_EQ(wordAfterReset(3), 2U);
    EXPECT_EQ(wordAfterReset(4), 0xFFU);
    EXPECT_EQ(wordAfterReset(7), 0xFFU) << "the selector is not the id";

    settings.missing.driver = true;
    EXPECT_EQ(wordAfterReset(3), 0xFFU);
    set.ResetOptionWord(nullptr);
}

}  // namespace
}  // namespace pcl5e::test
