// The formulas and accuracy notes the window shows beside each output.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "core/factor_accuracy.h"
#include "tests/expected_texts.h"

namespace quillomat {
namespace {

using enum FieldId;

// std::from_chars takes a leading minus but no leading plus, so the plus is cut off first: without
// that, a text such as "+1.5" would give 0.
double parse(std::string_view text)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    // Conversion stops at the first character that can't belong to the number, and the error code
    // is not looked at. Text with no number at its start leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Throws instead of falling back to some other output, so a test case that pairs a command with a
// field outside its row fails there.
const ConversionOutput& outputOf(const ConversionRow& row, FieldId field)
{
    for (const ConversionOutput& output : row.outputs()) {
        if (output.field == field) {
            return output;
        }
    }
    throw std::out_of_range("no such output");
}

TEST(FactorAccuracy, FormulasReadAsThePersonWouldWriteThem)
{
    struct FormulaCase {
        std::string command;
        FieldId output;
        std::string formula;
    };
    for (const FormulaCase& c : std::initializer_list<FormulaCase>{
             {"CmdBBL", Text46, expected::kCuMFormula},
             {"CmdF", Text15, "(F - 32) x 0.5556 = C"},
             {"CmdC", Text13, "C x 1.8 + 32 = F"},
             {"CmdSG", Text32, "S.G / 0.119826 = ppg"},
             {"CmdSQCM", Text28, "sq.cm x 98100000 = darcy"},
             {"CmdM", Text33, "m x 3.281 = ft"},
         }) {
        const ConversionRow& row = rowForCommand(c.command);
        EXPECT_EQ(outputFormula(row, outputOf(row, c.output)), c.formula);
    }
}

TEST(FactorAccuracy, ExactFactorsGetTheFormulaAlone)
{
    const ConversionRow& row = rowForCommand("CmdBBL");
    EXPECT_EQ(outputDescription(row, outputOf(row, Text48)), "bbl x 42 = gal");
    EXPECT_EQ(outputDescription(row, outputOf(row, Text46)),
        std::string(expected::kCuMFormula) + "\n" + expected::kCuMAccuracy);
}

// The stated deviation must be what factor / exact - 1 gives, to the digits it states: a typo in
// either column of the table shows here.
TEST(FactorAccuracy, StatedDeviationsAgreeWithTheFactors)
{
    // Compared with the size of the table at the end. A note whose field no row writes, or a
    // second note for the same field, leaves this set smaller than the table.
    std::set<FieldId> seen;
    for (const ConversionRow& row : conversionTable()) {
        for (const ConversionOutput& output : row.outputs()) {
            const auto accuracy = factorAccuracyFor(output.field);
            if (!accuracy) {
                continue;
            }
            seen.insert(output.field);
            if (accuracy->deviation.empty()) {
                continue; // a note, not a number: the crude-oil factor depends on density
            }
            std::string exactText(accuracy->exact);
            double factor = output.factor;
            double exact = 0;
            // A fraction has to be worked out here, since parse() would stop at the slash and
            // return 5.
            if (exactText == "5/9") {
                exact = 5.0 / 9.0;
            } else if (exactText.starts_with("x ")) {
                // A dividing row multiplies by 1 / factor in effect, so that is what is compared:
                // dividing by 0.119826 is multiplying by about 8.3454.
                exact = parse(exactText.substr(2)); // the exact multiplier of a dividing row
                factor = 1.0 / output.factor;
            } else {
                exact = parse(exactText);
            }
            // Keeps what stands before the first blank, or the whole text if there is none. The
            // digits are counted from its decimal point, so a stated deviation needs one.
            const std::string stated(accuracy->deviation.substr(0, accuracy->deviation.find(' ')));
            const std::size_t point = stated.find('.');
            const int decimals = static_cast<int>(stated.size() - point - 1);
            const double computed = (factor / exact - 1) * 100;
            // The tolerance is half a unit of the last stated digit. For 0.5556 against 5/9 the
            // deviation is 0.008 %, and three stated decimals allow 0.0005 either way. The extra
            // 1e-9 absorbs floating-point noise at the edge.
            EXPECT_NEAR(computed, parse(stated), 0.5 * std::pow(10.0, -decimals) + 1e-9)
                << fieldName(output.field) << " of " << row.command;
        }
    }
    EXPECT_EQ(seen.size(), factorAccuracyTable().size()) << "every note belongs to an output";
}

} // namespace
} // namespace quillomat
