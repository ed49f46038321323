// The display form of results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace quillomat {
namespace {

// Pins the exact text formatDisplayNumber gives for chosen doubles, then checks that such texts
// can be read back. The cases sit where the form changes: at most 15 significant digits, exponent
// notation from 1E15 upwards and below 0.0001, and a space in place of a plus sign. Rounding comes
// before the choice of notation, so 999999999999999.5 shows as 1E+15.
struct DisplayCase {
    std::string name;
    double value;
    std::string expected;
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

// The instantiated suite is called Table/DisplayForm, so the plain TEST below can use the same
// name without clashing with this fixture.
class DisplayForm : public testing::TestWithParam<DisplayCase> { };

TEST_P(DisplayForm, IsExact)
{
    // Ties go to the even digit: 1000000000000015 lies midway between two 15-digit values and ends
    // in 2, as does 1000000000000025.
    EXPECT_EQ(formatDisplayNumber(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DisplayForm, testing::Values(
    DisplayCase{"product_just_above",   10 * 0.386, " 3.86"},
    DisplayCase{"product_just_below",   1000 * 0.0098, " 9.8"},
    DisplayCase{"quotient",             1 / 0.119826, " 8.3454342129421"},
    DisplayCase{"fifteen_digits",       123456789012345.0, " 123456789012345"},
    DisplayCase{"sixteen_digits",       1E15, " 1E+15"},
    DisplayCase{"two_to_53",            9007199254740992.0, " 9.00719925474099E+15"},
    DisplayCase{"smallest_plain",       0.0001, " 0.0001"},
    DisplayCase{"largest_exponent_low", 0.00001, " 1E-05"},
    DisplayCase{"negative_small",       -1.5E-7, "-1.5E-07"},
    DisplayCase{"negative_zero",        -0.0, " 0"},
    DisplayCase{"zero",                 0.0, " 0"},
    DisplayCase{"negative",             -2 * 2.205, "-4.41"},
    DisplayCase{"large_whole",          1 * 9.81E7, " 98100000"},
    DisplayCase{"tenth_plus_fifth",     0.1 + 0.2, " 0.3"},
    DisplayCase{"rounds_up_to_1E15",    999999999999999.5, " 1E+15"},
    DisplayCase{"tie_rounds_to_even_0", 1000000000000005.0, " 1E+15"},
    DisplayCase{"tie_rounds_to_even_2", 1000000000000015.0, " 1.00000000000002E+15"},
    DisplayCase{"tie_even_stays",       1000000000000025.0, " 1.00000000000002E+15"},
    DisplayCase{"rounds_into_plain",    0.000099999999999999995, " 0.0001"},
    DisplayCase{"three_digit_exponent", 1e100, " 1E+100"},
    DisplayCase{"largest_double",       std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
    DisplayCase{"smallest_subnormal",   std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
    DisplayCase{"fraction_digits",      0.5556 * 180, " 100.008"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });
// clang-format on

TEST(DisplayForm, ReadsBackUnderAnyLocaleFreeConventions)
{
    // The display form always uses "." and never groups, so it reads back under "." conventions.
    const NumberConventions dot{".", ""};
    // The values cover both signs and both notations, so the reader must accept the leading space
    // and exponents such as E-07.
    for (double value : {1.59, -4.41, 9.00719925474099E+15, 1.5E-7, 123456789012345.0}) {
        const std::string text = formatDisplayNumber(value);
        // Texts are compared, not doubles: 15 digits do not always identify a double, but the text
        // must survive the round trip unchanged.
        EXPECT_EQ(formatDisplayNumber(readInputNumber(text, dot)), text) << text;
    }
}

} // namespace
} // namespace quillomat
