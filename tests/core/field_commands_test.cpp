// Running a row against the fields, and Reset.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/conversions.h"
#include "tests/expected_texts.h"

namespace quillomat {
namespace {

using enum FieldId;

// Remembers every access, so a test can tell what a command touched and in which order.
class RecordingFieldStore final : public FieldStore {
public:
    // The access is logged before it is passed on, so one that throws is in the log too.
    std::string read(FieldId field) const override
    {
        reads.push_back(field);
        return m_fields.read(field);
    }
    void write(FieldId field, std::string_view text) override
    {
        writes.push_back(field);
        m_fields.write(field, text);
    }

    // Mutable because read() is const in the interface and still has to log.
    mutable std::vector<FieldId> reads;
    std::vector<FieldId> writes;

private:
    MemoryFieldStore m_fields;
};

// Every field starts with a text of its own, so any change shows.
class FieldCommands : public testing::Test {
protected:
    // Gives Text1 the text "old 1", Text2 "old 2" and so on, then forgets these writes, so that a
    // test's log starts with its own.
    void SetUp() override
    {
        for (int number = 1; number <= kFieldCount; ++number) {
            fields.write(fieldFromNumber(number), "old " + std::to_string(number));
        }
        fields.writes.clear();
    }

    // Copies the fields' texts, keyed by field number. It reads through the recording store and
    // then clears the read log, which also drops reads logged before the call: a test that checks
    // reads must look at them before taking a snapshot.
    std::map<int, std::string> snapshot() const
    {
        std::map<int, std::string> texts;
        for (int number = 1; number <= kFieldCount; ++number) {
            texts[number] = fields.read(fieldFromNumber(number));
        }
        fields.reads.clear();
        return texts;
    }

    // Runs a command and turns its failure into a number. 0 stands for success and cannot be
    // mistaken for an error, as those are 13 and 6. Only ConversionError is caught, so a command
    // missing from the table still ends the test with its exception.
    int errorOf(std::string_view command, const NumberConventions& conventions = {})
    {
        try {
            runConversion(rowForCommand(command), fields, conventions);
        } catch (const ConversionError& e) {
            return e.number();
        }
        return 0;
    }

    RecordingFieldStore fields;
};

TEST_F(FieldCommands, ConversionWritesOnlyTheRowsOutputs)
{
    fields.write(Text47, "10");
    // Taken after the input is typed and before the run. Only the two outputs are then changed in
    // the copy, so the comparison at the end also proves that the input and the fields of other
    // rows kept their texts.
    auto expected = snapshot();
    expected[46] = expected::kBbl10CuM;
    expected[48] = expected::kBbl10Gal;

    EXPECT_EQ(errorOf("CmdBBL"), 0);

    EXPECT_EQ(snapshot(), expected);
}

TEST_F(FieldCommands, InputIsReadAnewForEveryOutput)
{
    fields.write(Text1, "1");
    fields.reads.clear();
    runConversion(rowForCommand("CmdSQKM"), fields, NumberConventions{});
    // Three outputs, three reads of the same input: the text is not read once and kept.
    EXPECT_EQ(fields.reads, (std::vector<FieldId>{Text1, Text1, Text1}));
    // The first Text1 is this test's own write of the input; the three after it are the row's
    // outputs in table order.
    EXPECT_EQ(fields.writes, (std::vector<FieldId>{Text1, Text2, Text3, Text4}));
}

TEST_F(FieldCommands, BadInputWritesNothing)
{
    struct BadInput {
        std::string command;
        FieldId input;
        std::string text;
        int error;
    };
    const std::vector<BadInput> cases = {
        {"CmdCUM", Text50, "", ConversionError::TypeMismatch},
        {"CmdCUM", Text50, "12abc", ConversionError::TypeMismatch},
        {"CmdKPA", Text17, "1,5", ConversionError::TypeMismatch},
        {"CmdPSI", Text19, "1e309", ConversionError::Overflow},
        // 1E306 km2 is 1E308 hectare, but the acre output overflows: hectare must not change.
        {"CmdSQKM", Text1, "1E306", ConversionError::Overflow},
        {"CmdBBL", Text47, "1E308", ConversionError::Overflow},
        {"CmdSG", Text31, "-1E308", ConversionError::Overflow},
        {"CmdC", Text14, "1.7E308", ConversionError::Overflow},
    };
    // The cases share one set of fields. That works because a failing command leaves everything
    // but the typed input alone, so "before" is taken anew for each case.
    for (const BadInput& c : cases) {
        fields.write(c.input, c.text);
        const auto before = snapshot();
        // Drops the write of the input itself; whatever is logged from here on comes from the
        // command.
        fields.writes.clear();
        EXPECT_EQ(errorOf(c.command), c.error) << c.command << " \"" << c.text << "\"";
        // Stronger than comparing texts: a command that wrote an output and then put the old text
        // back would pass the snapshot but not this. For CmdBBL with 1E308, Text46 still fits and
        // only Text48 overflows (x 42), so the results must all be computed before the first is
        // written.
        EXPECT_TRUE(fields.writes.empty()) << c.command << " \"" << c.text << "\"";
        EXPECT_EQ(snapshot(), before);
    }
}

// An input that is too large, or whose result is. With 1E306 in CmdSQKM, x 100 gives 1E308, which
// still fits below 1.797E308, while x 247.1 gives 2.471E308, so Text3 is named. With 1E307 the
// first product is already 1E309, so Text2 is.
struct OverflowCase {
    std::string name;
    std::string command;
    FieldId input;
    std::string text;
    std::optional<FieldId> field; // the output named; none where the input itself is too large
};

void PrintTo(const OverflowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionOverflow : public testing::TestWithParam<OverflowCase> { };

// An overflow names the first output, in the row's order, whose result is beyond a double, so that
// the message can say which; one in reading the input names none. Nothing is written either way.
TEST_P(ConversionOverflow, NamesTheOutputThatFailed)
{
    const OverflowCase& c = GetParam();
    RecordingFieldStore fields;
    fields.write(c.input, c.text);
    fields.writes.clear();
    try {
        runConversion(rowForCommand(c.command), fields, NumberConventions{});
        // Reached only if nothing was thrown; without it a run that succeeds would skip the checks
        // in the handler.
        ADD_FAILURE() << "no overflow reported";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.number(), ConversionError::Overflow);
        EXPECT_EQ(e.field(), c.field);
    }
    EXPECT_TRUE(fields.writes.empty());
    // Asked without raising, the row names the same output, or none where the input itself is
    // beyond a double.
    const ConversionRow& row = rowForCommand(c.command);
    const NumberReading reading = readNumber(c.text, NumberConventions{});
    // The value is used only when the reading succeeded; after an error there is no number to try
    // the outputs with.
    const ConversionOutput* overflowed = reading.error == 0 ? overflowingOutput(row, reading.value) : nullptr;
    EXPECT_EQ(overflowed != nullptr ? std::optional(overflowed->field) : std::nullopt, c.field);
    // A named output implies that the input itself was readable, so the reading's error must be 0
    // exactly where the case has a field.
    EXPECT_EQ(reading.error, c.field ? 0 : ConversionError::Overflow);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ConversionOverflow, testing::Values(
    OverflowCase{"km2_1E306_at_acre_the_second",   "CmdSQKM",  Text1,  "1E306",   Text3},
    OverflowCase{"km2_1E307_at_hectare_the_first", "CmdSQKM",  Text1,  "1E307",   Text2},
    OverflowCase{"km2_minus_1E308_at_hectare",     "CmdSQKM",  Text1,  "-1E308",  Text2},
    OverflowCase{"bbl_1E308_at_gal_the_last",      "CmdBBL",   Text47, "1E308",   Text48},
    OverflowCase{"sq_cm_at_darcy",                 "CmdSQCM",  Text27, "1E301",   Text28},
    OverflowCase{"divided_S_G_at_ppg",             "CmdSG",    Text31, "-1E308",  Text32},
    OverflowCase{"reading_C_at_F",                 "CmdC",     Text14, "1.7E308", Text13},
    OverflowCase{"m_at_in_the_first_of_three",     "CmdM",     Text34, "1E307",   Text35},
    OverflowCase{"psi_input_too_large",            "CmdPSI",   Text19, "1e309",   std::nullopt},
    OverflowCase{"cu_m_input_too_large",           "CmdCUM",   Text50, "-1e309",  std::nullopt},
    OverflowCase{"bbl_400_digits",                 "CmdBBL",   Text47, std::string(400, '9'), std::nullopt}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return info.param.name; });
// clang-format on

TEST_F(FieldCommands, ReturnsTheNumberItRead)
{
    fields.write(Text47, "1e1");
    // The result is the number typed, not one of the outputs: 10, where Text48 would show 420.
    EXPECT_EQ(runConversion(rowForCommand("CmdBBL"), fields, NumberConventions{}), 10.0);
    fields.write(Text14, "-40");
    EXPECT_EQ(runConversion(rowForCommand("CmdC"), fields, NumberConventions{}), -40.0);
}

TEST(OverflowingOutput, NoneWhereEveryResultIsFinite)
{
    EXPECT_EQ(overflowingOutput(rowForCommand("CmdBBL"), 10.0), nullptr);
    // -1E305 x 247.1 is -2.471E307, well inside the range; the sign makes no difference to the
    // limit.
    EXPECT_EQ(overflowingOutput(rowForCommand("CmdSQKM"), -1E305), nullptr);
    EXPECT_EQ(overflowingOutput(rowForCommand("CmdF"), 1.7E308), nullptr) << "0.5556 shrinks it";
}

TEST_F(FieldCommands, ConvertAfterResetIsATypeMismatch)
{
    resetFields(fields);
    // The emptied input is refused, not taken for zero.
    EXPECT_EQ(errorOf("CmdGAL"), ConversionError::TypeMismatch);
}

TEST_F(FieldCommands, ResetEmptiesEveryFieldInAscendingOrder)
{
    resetFields(fields);
    std::vector<FieldId> ascending;
    for (int number = 1; number <= kFieldCount; ++number) {
        ascending.push_back(fieldFromNumber(number));
        EXPECT_EQ(fields.read(fieldFromNumber(number)), "") << "Text" << number;
    }
    // SetUp cleared the log, so it holds the writes of Reset alone: one for each field, Text1
    // first.
    EXPECT_EQ(fields.writes, ascending);
}

TEST_F(FieldCommands, TextTypedIntoAnOutputIsOverwrittenAndNeverRead)
{
    // Text46 is an output of CmdBBL, so 999 must neither enter the calculation nor survive it.
    fields.write(Text46, "999");
    fields.write(Text47, "10");
    runConversion(rowForCommand("CmdBBL"), fields, NumberConventions{});
    EXPECT_EQ(fields.read(Text46), expected::kBbl10CuM);
}

TEST_F(FieldCommands, ReadsUnderTheGivenConventions)
{
    fields.write(Text47, "1.234,5");
    // Under these conventions the text is 1234.5, and Text48 gets 1234.5 x 42 = 51849. The
    // defaults would refuse it, since they take the point for the decimal separator.
    runConversion(rowForCommand("CmdBBL"), fields, NumberConventions{",", "."});
    EXPECT_EQ(fields.read(Text46), expected::kBbl1234_5CuM) << "results always use a point";
    EXPECT_EQ(fields.read(Text48), expected::kBbl1234_5Gal);
}

TEST(MemoryFieldStore, StartsEmptyAndRejectsUnknownFields)
{
    MemoryFieldStore fields;
    EXPECT_EQ(fields.read(Text1), "");
    EXPECT_EQ(fields.read(Text71), "");
    // 0 and 72 lie just outside the valid numbers 1 to 71, so both ends of the range are tried.
    // The cast to void discards the result on purpose.
    EXPECT_THROW(static_cast<void>(fields.read(static_cast<FieldId>(0))), std::out_of_range);
    EXPECT_THROW(fields.write(static_cast<FieldId>(72), "x"), std::out_of_range);
    EXPECT_THROW(fieldFromNumber(72), std::out_of_range);
    EXPECT_EQ(fieldName(Text47), "Text47");
}

} // namespace
} // namespace quillomat
