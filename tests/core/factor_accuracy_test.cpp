// The formulas and accuracy notes the window shows beside each output.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/factor_accuracy.h"
#include "tests/expected_texts.h"

namespace quillomat {
namespace {

using enum FieldId;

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

// The factors that are exact by the units' definitions; every other factor is rounded and its
// line says how far it is from the exact value, so that a rounded factor whose exact value is
// wrongly given as the factor itself fails here.
TEST(FactorAccuracy, OnlyTheExactFactorsGoWithoutAnAccuracyLine)
{
    const std::set<double> exactFactors{100, 1000, 42, 1.8, 25.4, 304.8};
    for (const ConversionRow& row : conversionTable()) {
        for (const ConversionOutput& output : row.outputs()) {
            const bool formulaAlone = outputDescription(row, output) == outputFormula(row, output);
            EXPECT_EQ(formulaAlone, exactFactors.contains(output.factor))
                << fieldName(output.field) << ": " << outputFormula(row, output);
        }
    }
}

// Each rounded factor's exact value and deviation as the product's description lists them, against
// the line computed from the factor and the exact value.
struct ShownAccuracy {
    FieldId output;
    const char* exact; // as listed
    const char* deviation; // as listed
    const char* computed = nullptr; // the computed deviation, where the list drops a digit
};

// clang-format off
const ShownAccuracy kShownAccuracy[] = {
    {Text3,  "247.105381467",    "-0.002 %"},
    {Text4,  "0.386102158542",   "-0.026 %"},
    {Text6,  "10.7639104167",    "+0.001 %"},
    {Text8,  "0.09290304",       "+0.104 %"},
    {Text10, "0.45359237",       "+0.090 %"},
    {Text12, "2.20462262185",    "+0.017 %"},
    {Text15, "5/9",              "+0.008 %"},
    {Text18, "0.14503773773",    "-0.026 %"},
    {Text21, "0.0101971621298",  "+0.028 %"},
    // 0.0098 x 101.325 is 0.992985: the deviation is -0.7015 % to the digit, which rounds to
    // -0.702 %; the list drops the last digit instead of rounding it.
    {Text22, "0.00986923266716", "-0.701 %", "-0.702 %"},
    {Text20, "6.89475729317",    "+0.004 %"},
    {Text23, "0.0703069579639",  "-0.010 %"},
    {Text24, "0.0689475729317",  "-0.069 %"},
    {Text28, "1.01324996583E8",  "-3.183 %"},
    {Text30, "0.119826427317",   "-0.0004 %"},
    {Text32, "x 8.34540445202",  "+0.0004 %"},
    {Text35, "39.3700787402",    "+0.076 %"},
    {Text33, "3.28083989501",    "+0.005 %"},
    {Text36, "1.09361329834",    "+0.035 %"},
    {Text46, "0.158987294928",   "+0.008 %"},
    {Text43, "3.785411784",      "-0.011 %"},
    {Text41, "16.387064",        "+0.0002 %"},
    {Text45, "0.028316846592",   "-0.059 %"},
    {Text52, "35.3146667215",    "+0.001 %"},
    {Text53, "6.28981077043",    "+0.003 %"},
    {Text54, "28.316846592",     "+0.0005 %"},
    {Text56, "28316.846592",     "+0.0005 %"},
    {Text58, "28.316846592",     "-0.0002 %"},
    {Text60, "28.316846592",     "-0.0002 %"},
    {Text65, "28.316846592",     "+0.011 %"},
    {Text67, "0.028316846592",   "+0.011 %"},
    {Text69, "0.028316846592",   "+0.011 %"},
    {Text71, "28.316846592",     "+0.011 %"},
};
// clang-format on

const ShownAccuracy* shownAccuracy(FieldId output)
{
    for (const ShownAccuracy& shown : kShownAccuracy) {
        if (shown.output == output) {
            return &shown;
        }
    }
    return nullptr;
}

TEST(FactorAccuracy, ComputedLinesKeepWhatTheWindowShowed)
{
    std::set<FieldId> seen;
    for (const ConversionRow& row : conversionTable()) {
        for (const ConversionOutput& output : row.outputs()) {
            const ShownAccuracy* shown = shownAccuracy(output.field);
            if (shown == nullptr) {
                continue;
            }
            seen.insert(output.field);
            const std::string deviation = shown->computed != nullptr ? shown->computed : shown->deviation;
            EXPECT_EQ(outputDescription(row, output),
                outputFormula(row, output) + "\nExact factor " + shown->exact + " (deviation " + deviation
                    + ")")
                << fieldName(output.field);
        }
    }
    EXPECT_EQ(seen.size(), std::size(kShownAccuracy)) << "every line belongs to an output";
}

// Crude oil's tons per barrel depend on its density: the line says what the row's factor means,
// each figure computed from it, so that another factor gets its own figures.
TEST(FactorAccuracy, CrudeOilNoteFollowsTheFactor)
{
    const ConversionRow& row = rowForCommand("CmdBBLTON");
    const ConversionOutput& tons = outputOf(row, Text62);
    EXPECT_EQ(outputDescription(row, tons),
        outputFormula(row, tons) + "\nThe exact factor " + densityNote(tons.factor));

    struct NoteCase {
        double tonsPerBarrel;
        std::string note;
    };
    // 1 / 0.15 = 6.667 bbl/t; 0.15 / 0.158987 m3 = 0.9435 t/m3; its gravity against water's
    // 0.999016 t/m3 at 60 F is 0.9444, 141.5 / 0.9444 - 131.5 = 18.3 API. The common rule's
    // 7.33 bbl/t is 0.8581 t/m3, 33.2 API, whatever the factor.
    for (const NoteCase& c : std::initializer_list<NoteCase>{
             {0.15,
                 "depends on density: 0.15 t/bbl is 6.67 bbl/t, about 0.94 t/m3 (18 API); "
                 "7.33 bbl/t (33 API) is a common rule"},
             {0.13,
                 "depends on density: 0.13 t/bbl is 7.69 bbl/t, about 0.82 t/m3 (41 API); "
                 "7.33 bbl/t (33 API) is a common rule"},
         }) {
        EXPECT_EQ(densityNote(c.tonsPerBarrel), c.note) << c.tonsPerBarrel;
    }
}

// Three decimals, or the first significant digit where three decimals would be off by half the
// deviation or more.
TEST(FactorAccuracy, DeviationsFollowOneRoundingRule)
{
    struct DeviationCase {
        double percent;
        std::string text;
    };
    for (const DeviationCase& c : std::initializer_list<DeviationCase>{
             {0.089867, "+0.090 %"},
             {-3.182824, "-3.183 %"},
             {0.000832, "+0.001 %"}, // 0.001 is off by a fifth
             {0.000542, "+0.0005 %"}, // 0.001 would be off by 85 %
             {-0.000165, "-0.0002 %"}, // 0.000 would say nothing
             {0.0000097, "+0.00001 %"}, // the first digit rounds up to a place of its own
             {12.5, "+12.500 %"},
         }) {
        EXPECT_EQ(deviationText(c.percent), c.text) << c.percent;
    }
}

} // namespace
} // namespace quillomat
