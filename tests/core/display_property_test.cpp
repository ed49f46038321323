// The display form against printf's "%.15G" over a million seeded random doubles, and its round trip.
//
// printf is the reference here only: the program itself never uses it, since inside the window its
// decimal point follows LC_NUMERIC. This test never sets a locale, so printf writes the "C" way.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "core/number_text.h"

namespace {

using quillomat::formatDisplayNumber;
using quillomat::NumberConventions;
using quillomat::readInputNumber;

using Generator = std::function<double(std::mt19937_64&)>;

// Any finite double: sign, exponent and mantissa bits all random, subnormals included.
double randomBitPattern(std::mt19937_64& random)
{
    for (;;) {
        const auto value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            return value;
        }
    }
}

// The magnitudes users type: 1E-6 .. 1E16, evenly spread over the decades.
double ordinaryMagnitude(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> decades(-6.0, 16.0);
    const double value = std::pow(10.0, decades(random));
    return random() % 4 == 0 ? -value : value;
}

// What a conversion computes: a short decimal input through one of the table's outputs, so that
// the product's binary error sits right at the 15th digit (10 x 0.386 must show 3.86).
double factorProduct(std::mt19937_64& random)
{
    static const std::vector<quillomat::ConversionOutput> outputs = [] {
        std::vector<quillomat::ConversionOutput> all;
        for (const quillomat::ConversionRow& row : quillomat::conversionTable()) {
            all.insert(all.end(), row.outputs().begin(), row.outputs().end());
        }
        return all;
    }();
    std::uniform_int_distribution<std::size_t> output(0, outputs.size() - 1);
    std::uniform_int_distribution<long long> digits(1, 9'999'999);
    std::uniform_int_distribution<int> scale(-4, 6);
    const double input = static_cast<double>(digits(random)) * std::pow(10.0, scale(random));
    return quillomat::convertValue(outputs[output(random)], input);
}

// Values a few units in the last place away from a power of ten, where rounding to 15 digits can
// carry into a new decade and so switch between plain and exponent notation.
double nearPowerOfTen(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> exponent(-320, 308);
    std::uniform_int_distribution<int> steps(-40, 40);
    double value = std::pow(10.0, exponent(random));
    for (int step = steps(random); step != 0; step += step < 0 ? 1 : -1) {
        value = std::nextafter(value, step < 0 ? 0.0 : HUGE_VAL);
    }
    return value;
}

std::string printfDisplay(double value)
{
    char text[64];
    text[0] = std::signbit(value) && value != 0.0 ? '-' : ' ';
    std::snprintf(text + 1, sizeof text - 1, "%.15G", std::fabs(value));
    return text;
}

std::string hexFloat(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

struct Family {
    const char* name;
    Generator generate;
    int count;
    std::uint64_t seed;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

class DisplayProperty : public testing::TestWithParam<Family> { };

TEST_P(DisplayProperty, MatchesPrintfAndReadsBack)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ".") << "printf must write the \"C\" way here";

    const Family& family = GetParam();
    std::mt19937_64 random(family.seed);
    const NumberConventions plain{".", ""};
    constexpr int kMaxReported = 10;
    int failures = 0;

    for (int i = 0; i < family.count && failures < kMaxReported; ++i) {
        const double value = family.generate(random);
        const std::string display = formatDisplayNumber(value);
        const std::string expected = printfDisplay(value);
        if (display != expected) {
            ADD_FAILURE() << hexFloat(value) << " shows \"" << display << "\", %.15G gives \"" << expected
                          << "\"";
            ++failures;
            continue;
        }
        try {
            const std::string again = formatDisplayNumber(readInputNumber(display, plain));
            if (again != display) {
                ADD_FAILURE() << hexFloat(value) << " shows \"" << display << "\", which reads back as \""
                              << again << "\"";
                ++failures;
            }
        } catch (const quillomat::ConversionError& error) {
            ADD_FAILURE() << hexFloat(value) << " shows \"" << display
                          << "\", which does not read back: " << error.what();
            ++failures;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeededRandomDoubles, DisplayProperty,
    testing::Values(Family{"RandomBitPatterns", randomBitPattern, 400'000, 1},
        Family{"OrdinaryMagnitudes", ordinaryMagnitude, 300'000, 2},
        Family{"FactorProducts", factorProduct, 200'000, 3},
        Family{"NearPowersOfTen", nearPowerOfTen, 100'000, 4}),
    [](const testing::TestParamInfo<Family>& info) { return info.param.name; });

} // namespace
