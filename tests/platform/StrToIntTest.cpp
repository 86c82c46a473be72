#include "platform/StrToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/Error.h"

namespace {

struct Case {
    std::string text;
    std::optional<int> value;  // nothing: no number
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToIntCases : public ::testing::TestWithParam<Case> {};

TEST_P(StrToIntCases, ConvertsOrRaises) {
    const Case& c = GetParam();
    if (c.value) {
        EXPECT_EQ(platform::StrToInt(c.text), *c.value);
    } else {
        try {
            platform::StrToInt(c.text);
            FAIL() << "no error for \"" << c.text << '"';
        } catch (const platform::Error& e) {
            EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntCases,
    ::testing::Values(
        // Decimal, signs and leading blanks.
        Case{"0", 0}, Case{"16", 16}, Case{"+9", 9}, Case{"-7", -7}, Case{" 16", 16},
        Case{"   -16", -16}, Case{"0000000000000000042", 42}, Case{"-0", 0},
        // The 32-bit edges, decimal.
        Case{"2147483647", INT_MAX}, Case{"-2147483648", INT_MIN},
        Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
        Case{"99999999999999999999", std::nullopt},
        // Hexadecimal after $, x or 0x, letters in either case.
        Case{"$10", 16}, Case{"0x10", 16}, Case{"0X10", 16}, Case{"x1F", 31}, Case{"XaB", 171},
        Case{"$abcdef", 0xabcdef}, Case{" +$10", 16}, Case{"-$10", -16}, Case{"-0x10", -16},
        Case{"$0000000000000001", 1},
        // Hex uses 32 bits unsigned and wraps into the signed range.
        Case{"$7FFFFFFF", INT_MAX}, Case{"$80000000", INT_MIN}, Case{"$FFFFFFFF", -1},
        Case{"-$80000000", INT_MIN}, Case{"-$FFFFFFFF", 1}, Case{"$100000000", std::nullopt},
        // No number at all.
        Case{"", std::nullopt}, Case{"   ", std::nullopt}, Case{"+", std::nullopt},
        Case{"-", std::nullopt}, Case{"$", std::nullopt}, Case{"0x", std::nullopt},
        Case{"x", std::nullopt}, Case{"abc", std::nullopt},
        // Anything after the digits, or between the parts.
        Case{"16 ", std::nullopt}, Case{"1 6", std::nullopt}, Case{"12a", std::nullopt},
        Case{"- 5", std::nullopt}, Case{"+-5", std::nullopt}, Case{"--5", std::nullopt},
        Case{"$-10", std::nullopt}, Case{"$G", std::nullopt}, Case{"0x1g", std::nullopt},
        Case{"0$10", std::nullopt}, Case{"1.5", std::nullopt}, Case{"1e3", std::nullopt},
        // Only spaces count as blanks.
        Case{"\t5", std::nullopt}, Case{"\n5", std::nullopt}));

}  // namespace
