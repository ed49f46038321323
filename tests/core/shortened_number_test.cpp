// A result in a field too narrow for it: the table of shortened forms, and a property check that
// every shortened form reads back as the value rounded to its last shown digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

#include "core/number_text.h"
#include "core/shortened_number.h"

namespace quillomat {
namespace {

struct FitCase {
    std::string name;
    std::size_t width;
    std::string text;
    std::string shown;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name << ": \"" << c.text << "\" in " << c.width << " characters";
}

class FitsTheField : public testing::TestWithParam<FitCase> { };

TEST_P(FitsTheField, ShowsTheExpectedText)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fitDisplayNumber(c.text, c.width), c.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FitsTheField, testing::Values(
    FitCase{"fits_as_is",               10, " 1.59",               " 1.59"},
    FitCase{"fits_exactly",              5, " 1.59",               " 1.59"},
    FitCase{"plain_rounded_down",        9, " 8.3454342129421",    "≈8.345434"},
    FitCase{"plain_rounded_up",          6, " 4.05061724709",      "≈4.051"},
    FitCase{"plain_to_the_units",       12, " 17283950461.68",     "≈17283950462"},
    FitCase{"integer_part_too_wide",    11, " 17283950461.68",     "≈1.7284E+10"},
    FitCase{"whole_without_the_blank",   9, " 100000000",          "100000000"},
    FitCase{"whole_rather_than_rounded", 4, " 1.59",               "1.59"},
    FitCase{"power_of_ten",              8, " 100000000",          " 1E+08"},
    FitCase{"exact_exponent_form",       9, " 1000000000000",      " 1E+12"},
    FitCase{"exact_without_the_blank",   5, " 1000000000000",      "1E+12"},
    FitCase{"exact_with_three_digits",   9, " 123000000000",       " 1.23E+11"},
    FitCase{"negative_exact",            8, "-100000000",          "-1E+08"},
    FitCase{"trailing_zeros_dropped",    5, " 12.500",             " 12.5"},
    FitCase{"exponent_form_rounded",     9, " 2471230000",         "≈2.47E+09"},
    FitCase{"rounded_where_the_whole_does_not_fit", 8, " 247123000", "≈2.5E+08"},
    FitCase{"exponent_form_shortened",   9, " 3.48336E-07",        "≈3.48E-07"},
    FitCase{"three_digit_exponent",     10, " 1.79769313486232E+308", "≈1.8E+308"},
    FitCase{"negative_plain",            8, "-4.41234567",         "≈-4.4123"},
    FitCase{"negative_exponent_form",   10, "-123456789012",       "≈-1.23E+11"},
    FitCase{"negative_small",           10, "-1.23456789E-07",     "≈-1.23E-07"},
    FitCase{"carry_to_ten",              4, " 9.9999",             "≈10"},
    FitCase{"carry_to_a_new_integer_digit", 7, " 99999.96",        "≈100000"},
    FitCase{"carry_into_the_exponent",   6, " 9.9999E-05",         "≈1E-04"},
    FitCase{"carry_to_three_exponent_digits", 7, " 9.99999999999999E+99", "≈1E+100"},
    FitCase{"tie_to_even_down",          3, " 12.5",               "≈12"},
    FitCase{"tie_to_even_up",            3, " 13.5",               "≈14"},
    FitCase{"above_the_tie",             5, " 0.12501",            "≈0.13"},
    FitCase{"small_plain",               8, " 0.000123456789012",  "≈0.00012"},
    FitCase{"small_plain_to_exponent",   6, " 0.000123456789012",  "≈1E-04"},
    FitCase{"narrowest_exponent_form",   6, " 3.48336E-07",        "≈3E-07"},
    FitCase{"narrowest_plain",           2, " 1.59",               "≈2"},
    FitCase{"no_digit_fits",             5, " 3.48336E-07",        "#####"},
    FitCase{"one_character",             1, " 1.59",               "#"},
    FitCase{"no_character",              0, " 1.59",               ""},
    FitCase{"zero_written_long",         3, " 0.000000",           " 0"},
    FitCase{"zero_without_the_blank",    1, " 0.000000",           "0"},
    FitCase{"long_typed_integer",        8, " 1" + std::string(40, '0'), " 1E+40"},
    FitCase{"long_typed_integer_rounded", 8, " 1" + std::string(39, '0') + "1", "≈1E+40"},
    FitCase{"no_sign_is_no_display_form", 4, "12345678",           "12345678"},
    FitCase{"letters",                   4, "not a number",        "not a number"},
    FitCase{"small_e",                   4, " 1.5e+30",            " 1.5e+30"},
    FitCase{"leading_zero",              4, " 012345",             " 012345"},
    FitCase{"point_without_fraction",    4, " 12345.",             " 12345."},
    FitCase{"exponent_without_sign",     4, " 1.5E30",             " 1.5E30"},
    FitCase{"empty",                     0, "",                    ""}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });
// clang-format on

// The fit predicate is what the window measures with; it may count anything, here pixels of a font
// whose "1" is narrow, so that more ones fit than other digits.
TEST(FitDisplayNumber, TakesAnyFitPredicate)
{
    const auto fitsPixels = [](int limit) {
        return [limit](std::string_view text) {
            int width = 0;
            for (const char c : text) {
                const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
                width += continuation ? 0 : c == '1' ? 3 : 7;
            }
            return width <= limit;
        };
    };
    EXPECT_EQ(fitDisplayNumber(" 1111111.5", fitsPixels(42)), " 1111111.5");
    EXPECT_EQ(fitDisplayNumber(" 1111111.5", fitsPixels(41)), "1111111.5");
    EXPECT_EQ(fitDisplayNumber(" 1111111.5", fitsPixels(34)), "≈1111112");
    EXPECT_EQ(fitDisplayNumber(" 2222222.5", fitsPixels(41)), "#####");
}

// --- The property: over random doubles and widths, a shortened form is the value correctly rounded
// at its last shown digit, marked exactly where that drops digits. printf, which rounds exactly, is
// the reference.

const NumberConventions kPlain{".", ""};

std::string printed(const char* format, int precision, double value)
{
    char text[400];
    std::snprintf(text, sizeof text, format, precision, value);
    return text;
}

// The place of the last shown digit as a printf precision: decimals for "%.*f", mantissa decimals for "%.*E".
struct LastDigit {
    bool exponentForm;
    int precision;
    int exponent; // of the last digit's unit
};

LastDigit lastDigitOf(const std::string& number)
{
    const std::size_t e = number.find('E');
    const std::string mantissa = number.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (e == std::string::npos) {
        return {false, decimals, -decimals};
    }
    return {true, decimals, std::stoi(number.substr(e + 1)) - decimals};
}

// The significant digits of the display form, without trailing zeros, and how many of them lie at
// or above the last shown digit.
struct DigitsShown {
    std::string digits;
    int shown;
};

DigitsShown digitsShown(double value, const LastDigit& last)
{
    // The 15 digits of the display form, and the exponent of the first.
    const std::string digits15 = printed("%.*E", 14, std::fabs(value));
    const int firstExponent = std::stoi(digits15.substr(digits15.find('E') + 1));
    std::string digits = digits15.substr(0, 1) + digits15.substr(2, 14);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, firstExponent - last.exponent + 1};
}

// Whether the display form lies exactly halfway between two numbers of that last digit: its
// digits after the shown ones are a single 5. Either neighbour is then correctly rounded.
bool isTieAt(double value, const LastDigit& last)
{
    const auto [digits, shown] = digitsShown(value, last);
    return shown >= 0 && static_cast<std::size_t>(shown) + 1 == digits.size() && digits.back() == '5';
}

bool dropsDigits(double value, const LastDigit& last)
{
    const auto [digits, shown] = digitsShown(value, last);
    return shown < 0 || static_cast<std::size_t>(shown) < digits.size();
}

TEST(FitDisplayNumberProperty, ReadsBackAsTheValueRoundedAtItsLastDigit)
{
    std::mt19937_64 random(8);
    // Every decade, and half of the time the ones results usually fall in, where plain forms are.
    std::uniform_int_distribution<int> anyDecade(-320, 308);
    std::uniform_int_distribution<int> usualDecade(-6, 16);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<std::size_t> width(0, 24);
    int failures = 0;
    int shortenedCount = 0;
    for (int i = 0; i < 200'000 && failures < 10; ++i) {
        const int decade = i % 2 == 0 ? anyDecade(random) : usualDecade(random);
        double value = mantissa(random) * std::pow(10.0, decade);
        if (random() % 3 == 0) {
            value = -value;
        }
        if (!std::isfinite(value)) {
            continue;
        }
        const std::size_t w = width(random);
        const std::string display = formatDisplayNumber(value);
        const std::string shown = fitDisplayNumber(display, w);
        const auto fail = [&](const char* what) {
            ADD_FAILURE() << "\"" << display << "\" in " << w << " characters shows \"" << shown
                          << "\": " << what;
            ++failures;
        };
        if (codePointCount(display) <= w) {
            if (shown != display) {
                fail("the text fits and should show as it is");
            }
            continue;
        }
        if (codePointCount(shown) > w) {
            fail("wider than the field");
            continue;
        }
        if (shown.find_first_not_of('#') == std::string::npos) {
            // Not one digit fits: a mark, a sign, a digit, "E+", two or three exponent digits.
            if (shown.size() != w || w > 8) {
                fail("filled though a digit fits");
            }
            continue;
        }
        ++shortenedCount;
        const bool marked = shown.starts_with(kShortenedMark);
        // Unmarked, a positive number may keep its sign's blank.
        const std::string number
            = marked ? shown.substr(kShortenedMark.size()) : shown.substr(shown.front() == ' ' ? 1 : 0);
        const LastDigit last = lastDigitOf(number);
        const double read = readInputNumber(display, kPlain);
        if (marked != dropsDigits(read, last)) {
            fail(marked ? "marked though it keeps every digit" : "drops digits without the mark");
            continue;
        }
        if ((number.front() == '-') != (read < 0)) {
            fail("the sign is lost");
            continue;
        }
        const std::string reference
            = printed(last.exponentForm ? "%.*E" : "%.*f", last.precision, std::fabs(read));
        const std::string magnitude = number.substr(number.front() == '-' ? 1 : 0);
        if (magnitude == reference) {
            continue;
        }
        // At a tie the other neighbour is as near; which one is chosen, the table shows.
        const double unit = std::pow(10.0, last.exponent);
        const double distance
            = std::fabs(readInputNumber(magnitude, kPlain) - readInputNumber(reference, kPlain));
        if (!isTieAt(read, last) || std::fabs(distance - unit) > unit * 0.1) {
            fail(("not the value rounded at its last digit, which is " + reference).c_str());
        }
    }
    // The widths are chosen so that most cases need shortening.
    EXPECT_GT(shortenedCount, 100'000);
}

} // namespace
} // namespace quillomat
