// Text in a buffer of fixed size, cut between whole characters.
#include "support/code_page.h"

#include <gtest/gtest.h>

namespace pcl5e::test {
namespace {

TEST(NarrowToFit, LeavesRoomForTheTerminator) {
    EXPECT_EQ(NarrowToFit(u"caf\u00E9", 0, 5), "caf\xE9");
    EXPECT_EQ(NarrowToFit(u"caf\u00E9", 0, 4), "caf");
}

TEST(NarrowToFit, NeverCutsBetweenTheBytesOfACharacter) {
    EXPECT_EQ(NarrowToFit(u"aあい", 932, 6), "a\x82\xA0\x82\xA2");
    EXPECT_EQ(NarrowToFit(u"aあい", 932, 5), "a\x82\xA0");
    EXPECT_EQ(NarrowToFit(u"あ", 932, 2), "");
}

}  // namespace
}  // namespace pcl5e::test
