// Every row of the table, run once with the texts a person would expect to read.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "core/group_list.h"
#include "tests/expected_texts.h"

namespace quillomat {
namespace {

using enum FieldId;

// One output's field together with its whole display text. The first character belongs to the
// number: a blank for zero or above, a minus below zero, so a text written without it would not
// match.
struct Expected {
    FieldId field;
    std::string text;
};

// One run of a row. The name becomes the end of the test's own name, so it must be unique and made
// of letters, digits and underscores: GoogleTest takes neither a point nor a minus there, hence
// "lb_2_5" and "kg_minus2".
struct RowCase {
    std::string name;
    std::string command;
    std::string input;
    std::vector<Expected> outputs; // in the order the row computes them
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionRowTest : public testing::TestWithParam<RowCase> { };

TEST_P(ConversionRowTest, WritesTheExpectedDisplayTexts)
{
    const RowCase& c = GetParam();
    // A command that is not in the table throws std::out_of_range here, so a misspelt case fails
    // instead of passing unnoticed.
    const ConversionRow& row = rowForCommand(c.command);
    MemoryFieldStore fields;
    fields.write(row.input, c.input);

    runConversion(row, fields, NumberConventions{});

    // This has to be an ASSERT: the loop below indexes the row's outputs by the case's count, and
    // would read past the end if the row had fewer.
    ASSERT_EQ(row.outputs().size(), c.outputs.size());
    for (std::size_t i = 0; i < c.outputs.size(); ++i) {
        // The position is checked as well as the text. CmdM computes Text35, then Text33, then
        // Text36, so the order is the row's own and not that of the field numbers.
        EXPECT_EQ(row.outputs()[i].field, c.outputs[i].field) << "output " << i;
        EXPECT_EQ(fields.read(c.outputs[i].field), c.outputs[i].text) << fieldName(c.outputs[i].field);
    }
    EXPECT_EQ(fields.read(row.input), c.input) << "the input is left as typed";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllThirtyRows, ConversionRowTest, testing::Values(
    RowCase{"km2_1",       "CmdSQKM",   "1",     {{Text2, " 100"}, {Text3, " 247.1"}, {Text4, " 0.386"}}},
    RowCase{"m2_10",       "CmdSQM",    "10",    {{Text6, " 107.64"}}},
    RowCase{"ft2_100",     "CmdSQFT",   "100",   {{Text8, " 9.3"}}},
    RowCase{"lb_2_5",      "CmdLB",     "2.5",   {{Text10, " 1.135"}}},
    RowCase{"kg_minus2",   "CmdKG",     "-2",    {{Text12, expected::kKgMinus2Lb}}},
    RowCase{"F_212",       "CmdF",      "212",   {{Text15, " 100.008"}}},
    RowCase{"C_minus40",   "CmdC",      "-40",   {{Text13, expected::kCMinus40F}}},
    RowCase{"kPa_1000",    "CmdKPA",    "1000",  {{Text18, " 145"}, {Text21, " 10.2"}, {Text22, " 9.8"}}},
    RowCase{"psi_100",     "CmdPSI",    "100",   {{Text20, " 689.5"}, {Text23, " 7.03"}, {Text24, " 6.89"}}},
    RowCase{"darcy_0_25",  "CmdDARCY",  "0.25",  {{Text26, " 250"}}},
    RowCase{"sqcm_1",      "CmdSQCM",   "1",     {{Text28, " 98100000"}}},
    RowCase{"ppg_1",       "CmdPPG",    "1",     {{Text30, " 0.119826"}}},
    RowCase{"sg_1",        "CmdSG",     "1",     {{Text32, " 8.3454342129421"}}},
    RowCase{"m_10",        "CmdM",      "10",    {{Text35, " 394"}, {Text33, " 32.81"}, {Text36, " 10.94"}}},
    RowCase{"in_12",       "CmdIN",     "12",    {{Text38, " 304.8"}}},
    RowCase{"ft_3",        "CmdFT",     "3",     {{Text40, " 914.4"}}},
    RowCase{"bbl_10",      "CmdBBL",    "10",    {{Text46, expected::kBbl10CuM}, {Text48, expected::kBbl10Gal}}},
    RowCase{"gal_55",      "CmdGAL",    "55",    {{Text43, " 208.175"}}},
    RowCase{"cuin_1E3",    "CmdCUIN",   "1E3",   {{Text41, " 16387.1"}}},
    RowCase{"cuft_1000",   "CmdCUFT",   "1000",  {{Text45, " 28.3"}}},
    RowCase{"cum_2",       "CmdCUM",    "2",     {{Text51, " 2000"}, {Text52, " 70.63"}, {Text53, " 12.58"}}},
    RowCase{"mcf_1",       "CmdMCF",    "1",     {{Text54, " 28.317"}}},
    RowCase{"mmcf_1",      "CmdMMCF",   "1",     {{Text56, " 28317"}}},
    RowCase{"bcf_1",       "CmdBCF",    "1",     {{Text58, " 28.3168"}}},
    RowCase{"tcf_0_5",     "CmdTCF",    "0.5",   {{Text60, " 14.1584"}}},
    RowCase{"bblton_1000", "CmdBBLTON", "1000",  {{Text62, " 140"}}},
    RowCase{"mcfd_100",    "CmdMCFD",   "100",   {{Text65, " 2832"}}},
    RowCase{"mmcfd_50",    "CmdMMCFD",  "50",    {{Text67, " 1.416"}}},
    RowCase{"bcfd_2",      "CmdBCFD",   "2",     {{Text69, " 0.05664"}}},
    RowCase{"tcfd_1e_3",   "CmdTCFD",   "1e-3",  {{Text71, " 0.02832"}}}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });
// clang-format on

TEST(ConversionTable, TemperatureRowsConvertReadings)
{
    struct Reading {
        std::string command;
        std::string input;
        std::string expected;
    };
    // The expected texts carry the rounded factor's error: -40 F gives (-40 - 32) x 0.5556 =
    // -40.0032, and 98.6 F gives 66.6 x 0.5556 = 37.00296. The way back uses 1.8 and comes out
    // even: 37 x 1.8 + 32 = 98.6.
    const std::vector<Reading> readings = {
        {"CmdF", "32", " 0"},
        {"CmdF", "-40", "-40.0032"},
        {"CmdF", "98.6", " 37.00296"},
        {"CmdC", "100", " 212"},
        {"CmdC", "0", " 32"},
        {"CmdC", "37", " 98.6"},
    };
    for (const Reading& r : readings) {
        const ConversionRow& row = rowForCommand(r.command);
        MemoryFieldStore fields;
        fields.write(row.input, r.input);
        runConversion(row, fields, NumberConventions{});
        EXPECT_EQ(fields.read(row.outputs()[0].field), r.expected) << r.command << " " << r.input;
    }
}

TEST(ConversionTable, EveryFieldIsTheInputOrAnOutputOfExactlyOneRow)
{
    // Multisets, because a field used twice must count twice; a plain set would swallow the
    // duplicate this test looks for.
    std::multiset<int> inputs;
    std::multiset<int> outputs;
    std::set<std::string_view> commands;
    for (const ConversionRow& row : conversionTable()) {
        commands.insert(row.command);
        inputs.insert(fieldNumber(row.input));
        ASSERT_GE(row.outputs().size(), 1U) << row.command;
        for (const ConversionOutput& output : row.outputs()) {
            outputs.insert(fieldNumber(output.field));
            // A zero factor would make each product zero, and would be a division by zero in a row
            // that divides, such as CmdSG.
            EXPECT_NE(output.factor, 0.0) << row.command;
        }
    }
    EXPECT_EQ(commands.size(), conversionTable().size()) << "each row its own Convert button";
    EXPECT_EQ(inputs.size() + outputs.size(), static_cast<std::size_t>(kFieldCount));
    for (int number = 1; number <= kFieldCount; ++number) {
        // The total above can come out right with one field missing and another used twice;
        // counting field by field catches that and names the number.
        EXPECT_EQ(inputs.count(number) + outputs.count(number), 1U) << "Text" << number;
    }
}

// The help and the package's texts list the window's nine groups, as the window shows them, in
// its reading order.
TEST(ConversionTable, ListsItsGroupsInTheWindowsOrder)
{
    EXPECT_EQ(groupList(),
        "area, mass, temperature, pressure, permeability, density, length, volume, and oil and gas output");
}

TEST(ConversionTable, UnknownCommandIsRejected)
{
    // Reset is a command of the window but has no row, so the lookup refuses it like any unknown
    // name.
    EXPECT_THROW(rowForCommand("CmdRESET"), std::out_of_range);
    // The lookup distinguishes capitals from small letters.
    EXPECT_THROW(rowForCommand("cmdbbl"), std::out_of_range);
    // CmdBBL is the beginning of CmdBBLTON. A lookup that compared only the beginning could return
    // the barrel row, whose input is Text47.
    EXPECT_EQ(rowForCommand("CmdBBLTON").input, Text63);
}

} // namespace
} // namespace quillomat
