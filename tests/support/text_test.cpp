// Number formatting and text conversion.
#include "support/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/code_pages.h"
#include "support/numbers.h"

namespace pcl5e::test {
namespace {

TEST(Numbers, ArePaddedRoundedAndNeverWords) {
    EXPECT_EQ(Decimal(7, 3), "007");
    // The width counts the sign, so -7 gets one zero and not two.
    EXPECT_EQ(Decimal(-7, 3), "-07");
    EXPECT_EQ(Decimal(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Fixed(60 / 25.4, 2), "2.36");
    // The longest case: a sign, 309 digits, the point and six decimals. Infinity and NaN, below,
    // print as zero, since a printer command has to hold a number.
    EXPECT_EQ(Fixed(-1.7e308, 6).size(), 1U + 309 + 1 + 6);
    EXPECT_EQ(Fixed(INFINITY, 2), "0.00");
    EXPECT_EQ(Fixed(NAN, 1), "0.0");
}

TEST(Numbers, TruncateTowardZeroWithinTheRange) {
    EXPECT_EQ(TruncateToI32(-2.9), -2);
    // 3e9 is beyond 2147483647 and stops there.
    EXPECT_EQ(TruncateToI32(3e9), INT32_MAX);
    EXPECT_EQ(TruncateToI32(-INFINITY), INT32_MIN);
    EXPECT_EQ(TruncateToI32(NAN), 0);
}

TEST(Text, StaysWithinItsField) {
    char field[4] = {'a', 'b', 'c', 'd'};
    // The field is full and has no terminator, so reading must stop at its size.
    EXPECT_EQ(TextOf(field), "abcd");
    EXPECT_TRUE(StoreText(field, "xyz"));
    // Four letters and a terminator need five bytes. The call reports the cut, yet stores what
    // fits.
    EXPECT_FALSE(StoreText(field, "1234"));
    EXPECT_EQ(TextOf(field), "123");
}

TEST(Text, ConvertsInTheCodePageOrElseCharacterByCharacter) {
    constexpr u32 kNoSuchCodePage = 7;
    EXPECT_EQ(MultiByteToWide("\x93\xFA\x96\x7B", 932), u"\u65E5\u672C");
    EXPECT_EQ(WideToMultiByte(u"\u00E9", platform::kUtf8CodePage), "\xC3\xA9");
    EXPECT_EQ(MultiByteToWide("\xE9", kNoSuchCodePage), u"\u00E9");
    // Without a code page each character keeps its low byte: U+0141 becomes 0x41, "A", and U+4E00
    // becomes 0, which ends the text before z.
    EXPECT_EQ(WideToMultiByte(u"\u0141\u4E00z", kNoSuchCodePage), "A");
    // This text would take 10000 bytes in UTF-8; it comes back character by character instead, cut
    // at 4092.
    EXPECT_EQ(WideToMultiByte(std::u16string(5000, u'\u00E9'), platform::kUtf8CodePage), std::string(4092, '\xE9'));
}

TEST(Text, TurnsValuesIntoDigitsUpToTheFirstOtherByte) {
    // Values 0 to 9 become digits and a digit's own character stays. The 10 is neither, so the 1
    // after it is not reached.
    const u8 values[] = {0, 9, '4', 10, 1};
    EXPECT_EQ(ValuesToDigits(values), "094");
}

}  // namespace
}  // namespace pcl5e::test
