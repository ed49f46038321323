// Reading input text under the conventions of the user's locale, and what a copy carries back out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "tests/expected_texts.h"

namespace quillomat {
namespace {

// The members are, in order: decimal separator, group separator, the script's digit zero, the size
// of the last group, the size of the groups before it, minus, plus and exponent symbol. Those left
// out keep their defaults.
const NumberConventions kEnUs{".", ","};
const NumberConventions kDeDe{",", "."};
// U+202F is the narrow no-break space. The cases show that an ordinary space and U+00A0 are taken
// for it as well, even mixed within one number.
const NumberConventions kFrFr{",", "\u202F"};
// An empty group separator means that no grouping is read at all.
const NumberConventions kNoGrouping{".", ""};
// As the window derives them from QLocale.
const NumberConventions kArSa{"\u066B", "\u066C", U'\u0660', 3, 3, "\u061C-"};
// The minus is U+2212, the mathematical sign. The hyphen from the keyboard must be read as well,
// as "fi_typed_minus" shows.
const NumberConventions kFiFi{",", "\u00A0", U'0', 3, 3, "\u2212"};
// Digits run from U+06F0, the Persian set. It is not the Arabic set from U+0660, although some of
// the digits look alike, and one is refused where the other is expected.
const NumberConventions kFaIr{"\u066B", "\u066C", U'\u06F0'};
// With the exponent symbols, and the signs the exponent is written with, that Qt gives these locales.
const NumberConventions kArSaExponent{
    "\u066B", "\u066C", U'\u0660', 3, 3, "\u061C-", "\u061C+", "\u0627\u0633"};
// The minus is a left-to-right mark followed by U+2212, and the exponent symbol is "x10^" with a
// multiplication sign and a ten in Persian digits. "fa_symbol_ascii_digits" shows that the ten may
// also be in western digits if the rest of the number is.
const NumberConventions kFaIrExponent{
    "\u066B", "\u066C", U'\u06F0', 3, 3, "\u200E\u2212", "\u200E+", "\u00D7\u06F1\u06F0^"};
// The signs have an invisible left-to-right mark on both sides, so a reader that drops marks only
// before a sign would stumble on the second.
const NumberConventions kKsIn{
    "\u066B", "\u066C", U'\u06F0', 3, 3, "\u200E-\u200E", "\u200E+\u200E", "\u00D7\u06F1\u06F0^"};
// Here the ten in the exponent symbol is in western digits.
const NumberConventions kSvSe{",", "\u00A0", U'0', 3, 3, "\u2212", "+", "\u00D710^"};
// U+0415 is the Cyrillic capital that looks just like a Latin E. It is an exponent symbol only
// where the conventions say so: "en_cyrillic_e" is refused.
const NumberConventions kUkUa{",", "\u00A0", U'0', 3, 3, "-", "+", "\u0415"};
// Western digits, but signs that begin with a left-to-right mark. No exponent symbol is given, so
// the mark has to be accepted after a plain E.
const NumberConventions kArDz{",", ".", U'0', 3, 3, "\u200E-", "\u200E+"};
// Made up: a symbol that begins the decimal separator could be taken for it.
const NumberConventions kSymbolBeginsDecimal{"ab", "", U'0', 3, 3, "-", "+", "a"};
// Three digits in the last group and two in those before it, so 1234567.5 is written 12,34,567.5.
const NumberConventions kEnIn{".", ",", U'0', 3, 2};
// The same grouping as above, with Bengali digits, which start at U+09E6.
const NumberConventions kBnBd{".", ",", U'\u09E6', 3, 2};
// The group separator is the curly apostrophe U+2019; the straight one from the keyboard stands in
// for it here, but not under conventions that group otherwise.
const NumberConventions kDeCh{".", "\u2019"};
// Made up, to show that a look-alike that spells the other separator is not read as its own.
const NumberConventions kCommaDecimalArabicGroup{",", "\u066C"};
// The point groups here, so "1.000" is 1000 and "1.5" is refused, although a typed point is read
// as the Arabic decimal separator where it has no meaning of its own.
const NumberConventions kArabicDecimalPointGroup{"\u066B", "."};

struct ReadCase {
    std::string name;
    NumberConventions conventions;
    std::string text;
    // Compared without tolerance: the reading must give the very double that the compiler makes of
    // the literal.
    double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name << " \"" << c.text << "\"";
}

class ReadsNumber : public testing::TestWithParam<ReadCase> { };

TEST_P(ReadsNumber, ToTheCorrectlyRoundedDouble)
{
    const ReadCase& c = GetParam();
    const double value = readInputNumber(c.text, c.conventions);
    EXPECT_EQ(value, c.expected);
    // -0.0 and 0.0 compare equal, so the check above cannot see a lost sign. "-0" and "-1e-400",
    // which underflows, must both give a negative zero.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    // The reading that raises nothing reads the same.
    const NumberReading reading = readNumber(c.text, c.conventions);
    // readInputNumber and readNumber are two ways to the same result; a change to one must not let
    // them drift apart, so each text goes through both.
    EXPECT_EQ(reading.error, 0);
    EXPECT_EQ(reading.value, c.expected);
    EXPECT_EQ(std::signbit(reading.value), std::signbit(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Accepted, ReadsNumber, testing::Values(
    ReadCase{"plain",                 kEnUs, "42", 42.0},
    ReadCase{"blanks_around",         kEnUs, "  42  ", 42.0},
    ReadCase{"tab_and_nbsp_around",   kEnUs, "\t42\u00A0\u202F", 42.0},
    ReadCase{"spreadsheet_cell_cr_lf", kEnUs, "12\r\n", 12.0},
    ReadCase{"line_feed_after",       kEnUs, "12\n", 12.0},
    ReadCase{"tabs_and_lines_around", kEnUs, "\r\n\t-1.5e3\t\r\n", -1500.0},
    ReadCase{"plus_sign",             kEnUs, "+1.5", 1.5},
    ReadCase{"minus_sign",            kEnUs, "-1.5", -1.5},
    ReadCase{"minus_zero",            kEnUs, "-0", -0.0},
    ReadCase{"grouped_thousand",      kEnUs, "1,000", 1000.0},
    ReadCase{"grouped_with_fraction", kEnUs, "12,345,678.25", 12345678.25},
    ReadCase{"exponent",              kEnUs, "1e3", 1000.0},
    ReadCase{"exponent_capital_neg",  kEnUs, "2.5E-3", 0.0025},
    ReadCase{"exponent_plus",         kEnUs, "2.5e+2", 250.0},
    ReadCase{"leading_point",         kEnUs, ".5", 0.5},
    ReadCase{"trailing_point",        kEnUs, "5.", 5.0},
    ReadCase{"one_tenth_exact",       kEnUs, "0.1", 0.1},
    ReadCase{"many_digits_rounded",   kEnUs, "0.30000000000000004440892098500626", 0.30000000000000004},
    ReadCase{"long_integer",          kEnUs, "12345678901234567890", 12345678901234567890.0},
    ReadCase{"subnormal",             kEnUs, "4.9e-324", std::numeric_limits<double>::denorm_min()},
    ReadCase{"underflow_is_zero",     kEnUs, "1e-400", 0.0},
    ReadCase{"underflow_keeps_sign",  kEnUs, "-1e-400", -0.0},
    ReadCase{"largest_double",        kEnUs, "1.7976931348623157e308", std::numeric_limits<double>::max()},
    ReadCase{"no_grouping_at_all",    kNoGrouping, "1000000.5", 1000000.5},
    ReadCase{"de_grouped_decimal",    kDeDe, "1.234,5", 1234.5},
    ReadCase{"de_decimal_comma",      kDeDe, "1,5", 1.5},
    ReadCase{"de_millions",           kDeDe, "-1.000.000", -1e6},
    ReadCase{"de_point_groups",       kDeDe, "1.234", 1234.0},
    ReadCase{"de_zeros_inside_group", kDeDe, "10.000", 10000.0},
    ReadCase{"fr_narrow_nbsp",        kFrFr, "1\u202F000,5", 1000.5},
    ReadCase{"fr_ordinary_space",     kFrFr, "1 000,5", 1000.5},
    ReadCase{"fr_mixed_spaces",       kFrFr, "12 345\u202F678", 12345678.0},
    ReadCase{"fr_no_break_space",     kFrFr, "1\u00A0234,5", 1234.5},
    ReadCase{"ar_western_point",      kArSa, "1.5", 1.5},
    ReadCase{"ar_own_writing",        kArSa, "\u0661\u066B\u0665", 1.5},
    ReadCase{"ar_western_digits",     kArSa, "1\u066B5", 1.5},
    ReadCase{"ar_grouped_own",        kArSa, "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", 1234.5},
    ReadCase{"ar_grouped_typed",      kArSa, "1,234.5", 1234.5},
    ReadCase{"ar_separators_mixed",   kArSa, "1\u066C000.5", 1000.5},
    ReadCase{"ar_own_exponent",       kArSa, "-\u0661e\u0663", -1000.0},
    ReadCase{"ar_own_minus",          kArSa, "\u061C-\u0661\u066B\u0665", -1.5},
    ReadCase{"ar_typed_minus",        kArSa, "-1.5", -1.5},
    ReadCase{"ar_qt_exponent",        kArSaExponent, "\u0661\u066B\u0665\u0660\u0627\u0633\u061C-\u0660\u0667", 1.5e-7},
    ReadCase{"ar_qt_exponent_plus",   kArSaExponent, "\u0661\u066B\u0665\u0660\u0627\u0633\u061C+\u0660\u0667", 1.5e7},
    ReadCase{"ar_symbol_typed_digits", kArSaExponent, "1.5\u0627\u0633-7", 1.5e-7},
    ReadCase{"ar_e_beside_symbol",    kArSaExponent, "\u0661\u066B\u0665E-\u0660\u0667", 1.5e-7},
    ReadCase{"ar_symbol_no_sign",     kArSaExponent, "\u0661\u0627\u0633\u0663", 1000.0},
    ReadCase{"fa_qt_exponent",        kFaIrExponent, "\u06F1\u066B\u06F5\u06F0\u00D7\u06F1\u06F0^\u200E\u2212\u06F0\u06F7", 1.5e-7},
    ReadCase{"fa_symbol_ascii_digits", kFaIrExponent, "1.5\u00D710^-7", 1.5e-7},
    ReadCase{"ks_marks_around_sign",  kKsIn, "\u06F1\u066B\u06F5\u00D7\u06F1\u06F0^\u200E-\u200E\u06F0\u06F7", 1.5e-7},
    ReadCase{"sv_times_ten",          kSvSe, "1,50\u00D710^\u221207", 1.5e-7},
    ReadCase{"sv_minus_sign_after_e", kSvSe, "1,5E\u22127", 1.5e-7},
    ReadCase{"sv_e_still",            kSvSe, "-1,5e3", -1500.0},
    ReadCase{"uk_cyrillic_e",         kUkUa, "1,50\u0415+07", 1.5e7},
    ReadCase{"dz_mark_before_sign",   kArDz, "1,50E\u200E-07", 1.5e-7},
    ReadCase{"fi_minus_sign",         kFiFi, "\u221240", -40.0},
    ReadCase{"fi_typed_minus",        kFiFi, "-1\u00A0000,5", -1000.5},
    ReadCase{"fa_own_writing",        kFaIr, "\u06F1\u06F2\u06F3\u066B\u06F5", 123.5},
    ReadCase{"fa_typed",              kFaIr, "123.5", 123.5},
    ReadCase{"in_lakh",               kEnIn, "1,00,000", 1e5},
    ReadCase{"in_as_qlocale_writes",  kEnIn, "12,34,567.5", 1234567.5},
    ReadCase{"in_thousand",           kEnIn, "1,000", 1000.0},
    ReadCase{"in_ten_thousand",       kEnIn, "12,345", 12345.0},
    ReadCase{"in_crore_and_more",     kEnIn, "-1,23,45,67,890", -1234567890.0},
    ReadCase{"in_ungrouped",          kEnIn, "1234567.5", 1234567.5},
    ReadCase{"bn_own_digits",         kBnBd, "\u09E7,\u09E8\u09E9,\u09EA\u09EB\u09EC.\u09EB", 123456.5},
    ReadCase{"ch_own_apostrophe",     kDeCh, "1\u2019234.5", 1234.5},
    ReadCase{"ch_keyboard_apostrophe", kDeCh, "1'234.5", 1234.5},
    ReadCase{"lookalike_is_decimal",  kCommaDecimalArabicGroup, "1,000", 1.0},
    ReadCase{"lookalike_is_group",    kArabicDecimalPointGroup, "1.000", 1000.0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });
// clang-format on

struct RejectCase {
    std::string name;
    NumberConventions conventions;
    // Groups are checked strictly, so that a number written for another locale is refused instead
    // of misread. Under kDeDe "1.5" fails because a group needs three digits. "0.145" has a group
    // of the right size and would be 145, a thousand times too much, so a first group of nothing
    // but zeros is refused too; "10.000" is fine.
    std::string text;
    // 13 for a text that is no number, 6 for a number beyond a double. A malformed text is a
    // mismatch however large its digits; overflow needs a well-formed one.
    int error;
};

void PrintTo(const RejectCase& c, std::ostream* os)
{
    *os << c.name << " \"" << c.text << "\"";
}

class RejectsText : public testing::TestWithParam<RejectCase> { };

// Runs each text through the reading that throws and the one that returns its error. Blanks, tabs
// and line breaks are allowed around a number but not inside it or after its sign, unless a blank
// is the locale's group separator.
TEST_P(RejectsText, WithTheRightErrorNumber)
{
    const RejectCase& c = GetParam();
    try {
        const double value = readInputNumber(c.text, c.conventions);
        // Reports a text that was accepted by mistake, and with what value; without it the test
        // would pass when nothing is thrown.
        ADD_FAILURE() << "read as " << value;
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.number(), c.error);
        // Any number other than 13 is checked against the overflow text, so a third kind of error
        // would need a branch of its own here. STREQ compares the characters; what() returns a
        // pointer.
        EXPECT_STREQ(e.what(), c.error == 13 ? EXPECTED_TYPE_MISMATCH : EXPECTED_OVERFLOW);
        EXPECT_FALSE(e.field().has_value()) << "an error in reading names no output";
    }
    EXPECT_EQ(readNumber(c.text, c.conventions).error, c.error) << "the reading that raises nothing";
}

// Every error message begins with its heading, which the error's what() is: the specified number
// and description.
TEST(ErrorHeading, NamesTheNumberAndTheDescription)
{
    // The heading supplies "Error", the colon and the closing full stop, so a description is
    // passed in without a full stop.
    EXPECT_EQ(errorHeading(53, "the link cannot be opened"), "Error 53: the link cannot be opened.");
    const ConversionError mismatch(ConversionError::TypeMismatch);
    // description() is the bare phrase, and what() is the same phrase inside the heading.
    EXPECT_EQ(mismatch.description(), "type mismatch");
    EXPECT_STREQ(mismatch.what(), "Error 13: type mismatch.");
    const ConversionError overflow(ConversionError::Overflow);
    EXPECT_EQ(overflow.description(), "overflow");
    EXPECT_STREQ(overflow.what(), "Error 6: overflow.");
}

// Short names that keep the table below readable; their values come from ConversionError, so the
// table follows it.
constexpr int kMismatch = ConversionError::TypeMismatch;
constexpr int kOverflow = ConversionError::Overflow;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rejected, RejectsText, testing::Values(
    RejectCase{"empty",                   kEnUs, "", kMismatch},
    RejectCase{"blanks_only",             kEnUs, " \t\u00A0", kMismatch},
    RejectCase{"letters",                 kEnUs, "abc", kMismatch},
    RejectCase{"digits_then_letters",     kEnUs, "12abc", kMismatch},
    RejectCase{"letters_then_digits",     kEnUs, "x12", kMismatch},
    RejectCase{"inf",                     kEnUs, "inf", kMismatch},
    RejectCase{"nan",                     kEnUs, "nan", kMismatch},
    RejectCase{"hex",                     kEnUs, "0x10", kMismatch},
    RejectCase{"exponent_without_digits", kEnUs, "1e", kMismatch},
    RejectCase{"exponent_sign_only",      kEnUs, "1e+", kMismatch},
    RejectCase{"exponent_only",           kEnUs, "e5", kMismatch},
    RejectCase{"fractional_exponent",     kEnUs, "1e5.5", kMismatch},
    RejectCase{"two_decimal_points",      kEnUs, "1.2.3", kMismatch},
    RejectCase{"point_only",              kEnUs, ".", kMismatch},
    RejectCase{"sign_only",               kEnUs, "-", kMismatch},
    RejectCase{"two_signs",               kEnUs, "+-1", kMismatch},
    RejectCase{"blank_after_sign",        kEnUs, "- 1", kMismatch},
    RejectCase{"blank_inside",            kEnUs, "1 000", kMismatch},
    RejectCase{"line_break_inside",       kEnUs, "1\r\n2", kMismatch},
    RejectCase{"tab_inside",              kEnUs, "1\t2", kMismatch},
    RejectCase{"line_feed_after_sign",    kEnUs, "-\n1", kMismatch},
    RejectCase{"lines_only",              kEnUs, "\r\n\r\n", kMismatch},
    RejectCase{"other_control_after",     kEnUs, "12\x0B", kMismatch},
    RejectCase{"en_comma_as_decimal",     kEnUs, "1,5", kMismatch},
    RejectCase{"en_short_group",          kEnUs, "1,00", kMismatch},
    RejectCase{"en_long_group",           kEnUs, "1,0000", kMismatch},
    RejectCase{"en_long_first_group",     kEnUs, "1000,000", kMismatch},
    RejectCase{"en_leading_group",        kEnUs, ",5", kMismatch},
    RejectCase{"en_double_group",         kEnUs, "1,,000", kMismatch},
    RejectCase{"en_trailing_group",       kEnUs, "1,000,", kMismatch},
    RejectCase{"en_group_in_fraction",    kEnUs, "1.000,5", kMismatch},
    RejectCase{"de_point_as_decimal",     kDeDe, "1.5", kMismatch},
    RejectCase{"de_two_commas",           kDeDe, "1,5,5", kMismatch},
    RejectCase{"de_point_display_form",   kDeDe, "0.145", kMismatch},
    RejectCase{"de_zeros_first_group",    kDeDe, "00.145", kMismatch},
    RejectCase{"de_signed_zero_group",    kDeDe, "-0.145", kMismatch},
    RejectCase{"en_zero_first_group",     kEnUs, "0,145", kMismatch},
    RejectCase{"fr_point",                kFrFr, "1.5", kMismatch},
    RejectCase{"fr_apostrophe",           kFrFr, "1'234,5", kMismatch},
    RejectCase{"en_apostrophe",           kEnUs, "1'234.5", kMismatch},
    RejectCase{"en_arabic_decimal",       kEnUs, "1\u066B5", kMismatch},
    RejectCase{"en_arabic_digits",        kEnUs, "\u0661\u0662", kMismatch},
    RejectCase{"en_indian_grouping",      kEnUs, "1,00,000", kMismatch},
    RejectCase{"ar_mixed_fraction",       kArSa, "1\u066B\u0665", kMismatch},
    RejectCase{"ar_mixed_integer",        kArSa, "\u0661\u06622", kMismatch},
    RejectCase{"ar_mixed_after_group",    kArSa, "\u0661,234", kMismatch},
    RejectCase{"ar_mixed_exponent",       kArSa, "\u0661e5", kMismatch},
    RejectCase{"ar_persian_digits",       kArSa, "\u06F1", kMismatch},
    RejectCase{"ar_typed_misplaced_group", kArSa, "1,5", kMismatch},
    RejectCase{"ar_two_decimals",         kArSa, "1.5\u066B5", kMismatch},
    RejectCase{"en_minus_sign",           kEnUs, "\u22121", kMismatch},
    RejectCase{"fi_two_minus_signs",      kFiFi, "-\u22121", kMismatch},
    RejectCase{"ar_mark_without_minus",   kArSa, "\u061C1", kMismatch},
    RejectCase{"ar_symbol_without_digits", kArSaExponent, "1.5\u0627\u0633", kMismatch},
    RejectCase{"ar_symbol_twice",         kArSaExponent, "1\u0627\u0633\u0627\u06335", kMismatch},
    RejectCase{"ar_symbol_mixed_scripts", kArSaExponent, "\u0661\u0627\u06333", kMismatch},
    RejectCase{"fa_symbol_other_script",  kFaIrExponent, "1.5\u00D7\u06F1\u06F0^-7", kMismatch},
    RejectCase{"fa_symbol_ascii_after_own", kFaIrExponent, "\u06F1\u00D710^\u06F7", kMismatch},
    RejectCase{"en_cyrillic_e",           kEnUs, "1\u04155", kMismatch},
    RejectCase{"en_times_ten",            kEnUs, "1\u00D710^5", kMismatch},
    RejectCase{"sv_minus_mark_alone",     kSvSe, "1E\u2212", kMismatch},
    RejectCase{"symbol_begins_separator", kSymbolBeginsDecimal, "1a3", kMismatch},
    RejectCase{"fa_arabic_digits",        kFaIr, "\u0661", kMismatch},
    RejectCase{"in_western_last_groups",  kEnIn, "1,000,00", kMismatch},
    RejectCase{"in_western_grouping",     kEnIn, "1,234,567", kMismatch},
    RejectCase{"in_long_first_group",     kEnIn, "123,456", kMismatch},
    RejectCase{"in_short_last_group",     kEnIn, "1,00,00", kMismatch},
    RejectCase{"lookalike_not_group",     kCommaDecimalArabicGroup, "1,000,000", kMismatch},
    RejectCase{"lookalike_not_decimal",   kArabicDecimalPointGroup, "1.5", kMismatch},
    RejectCase{"too_large",               kEnUs, "1e309", kOverflow},
    RejectCase{"too_large_negative",      kEnUs, "-1e309", kOverflow},
    RejectCase{"just_beyond_max",         kEnUs, "1.8e308", kOverflow},
    RejectCase{"huge_exponent",           kEnUs, "1e99999999999999999999999", kOverflow},
    RejectCase{"four_hundred_digits",     kEnUs, std::string(400, '9'), kOverflow}),
    [](const testing::TestParamInfo<RejectCase>& info) { return info.param.name; });
// clang-format on

TEST(ReadInputNumber, TinyMantissaWithHugeExponentIsNotAnOverflow)
{
    // 0.(20 zeros)1e309 is 1e288: the digits before the exponent decide, not the exponent alone.
    EXPECT_EQ(readInputNumber("0." + std::string(20, '0') + "1e309", kEnUs), 1e288);
    // Zero times any power of ten is zero, so a large exponent may not be reported as an overflow
    // before the digits have been looked at.
    EXPECT_EQ(readInputNumber("0e999999", kEnUs), 0.0);
}

// A text and whether it counts as empty. Six characters are blanks here: space, tab, carriage
// return, line feed, U+00A0 and U+202F.
struct BlankCase {
    std::string name;
    std::string text;
    bool blank;
};

void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << c.name;
}

class HoldsOnlyBlanks : public testing::TestWithParam<BlankCase> { };

// Empty is what a number's own blanks leave; any other character, however blank it looks, was typed.
TEST_P(HoldsOnlyBlanks, OnlyForTheBlanksANumberMayCarry)
{
    // One other character is enough for false, even an invisible one such as U+200B, so the
    // function may not rely on a general test for white space, which would also accept a vertical
    // tab or form feed.
    EXPECT_EQ(holdsOnlyBlanks(GetParam().text), GetParam().blank);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HoldsOnlyBlanks, testing::Values(
    BlankCase{"nothing",               "", true},
    BlankCase{"space_tab",             " \t ", true},
    BlankCase{"cr_lf",                 "\r\n", true},
    BlankCase{"no_break_spaces",       "\u00A0\u202F", true},
    BlankCase{"every_blank",           " \t\r\n\u00A0\u202F", true},
    BlankCase{"line_separator",        "\u2028", false},
    BlankCase{"paragraph_separator",   "\u2029", false},
    BlankCase{"ideographic_space",     "\u3000", false},
    BlankCase{"vertical_tab",          "\v", false},
    BlankCase{"form_feed",             "\f", false},
    BlankCase{"zero_width_space",      "\u200B", false},
    BlankCase{"em_space",              "\u2003", false},
    BlankCase{"byte_order_mark",       "\uFEFF", false},
    BlankCase{"blanks_around_a_digit", " 1 ", false},
    BlankCase{"blanks_then_vt",        " \t\v", false}),
    [](const testing::TestParamInfo<BlankCase>& info) { return info.param.name; });
// clang-format on

TEST(ApplyFactor, MultipliesDividesAndReportsOverflow)
{
    // 420 and 2 have exact doubles, as do the operands, so plain equality is right here.
    EXPECT_EQ(applyFactor(10, Operation::Multiply, 42), 420.0);
    EXPECT_EQ(applyFactor(1, Operation::Divide, 0.5), 2.0);
    // The product, 1e-600, is far below the smallest double and becomes zero. Only results that
    // are too large raise an error.
    EXPECT_EQ(applyFactor(1e-300, Operation::Multiply, 1e-300), 0.0) << "underflow is no failure";
    try {
        // 1e308 x 42 is 4.2e309, beyond the largest double of about 1.797e308.
        applyFactor(1e308, Operation::Multiply, 42);
        ADD_FAILURE() << "no overflow reported";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.number(), ConversionError::Overflow);
        // No field was passed in, so the error has none to name.
        EXPECT_FALSE(e.field().has_value());
    }
    try {
        // Division can overflow as well, with a small divisor: -1e300 / 1e-10 is -1e310. The field
        // given as the last argument must come back in the error.
        applyFactor(-1e300, Operation::Divide, 1e-10, FieldId::Text32);
        ADD_FAILURE() << "no overflow reported";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.field(), FieldId::Text32) << "the output it was computing for";
    }
}

// What a copy carries out of the program, and the blanks a paste leaves at the door.

struct CopyCase {
    // A text selected in a field and what the copy makes of it. Blanks around it, group separators
    // and a plus before the number go, and the decimal separator becomes the desktop's.
    std::string name;
    std::string text;
    // How the text is to be read. The cases use the display form for results and the desktop's own
    // conventions for typed input, so the same characters can mean different things: " 0.145" is a
    // result that becomes "0,145" on a German desktop.
    NumberConventions writtenIn;
    NumberConventions desktop;
    // Own digits turn into western ones, an own minus into a hyphen and an own exponent symbol
    // into E, while a typed "e" stays as it is. A text that is no number, such as "5E+" or "1 000"
    // under kEnUs, comes out unchanged.
    std::string expected;
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name << " \"" << c.text << "\"";
}

class CopiesNumber : public testing::TestWithParam<CopyCase> { };

TEST_P(CopiesNumber, InTheDesktopsConventions)
{
    const CopyCase& c = GetParam();
    // The arguments are the text, the conventions it was written in and those it is to be written
    // in. Swapping the last two would still pass the cases where both are the same.
    EXPECT_EQ(copiedNumber(c.text, c.writtenIn, c.desktop), c.expected);
}

// What the result fields are written in, whatever the desktop: a decimal point and no grouping, as
// in " 1234567.8".
const NumberConventions kDisplay = displayConventions();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Copies, CopiesNumber, testing::Values(
    CopyCase{"result_en",               " 0.145", kDisplay, kEnUs, "0.145"},
    CopyCase{"result_de",               " 0.145", kDisplay, kDeDe, "0,145"},
    CopyCase{"result_fr",               " 0.145", kDisplay, kFrFr, "0,145"},
    CopyCase{"result_ch",               " 0.145", kDisplay, kDeCh, "0.145"},
    CopyCase{"result_ar",               " 0.145", kDisplay, kArSaExponent, "0\u066B145"},
    CopyCase{"negative_ar_ascii_minus", "-4.41", kDisplay, kArSaExponent, "-4\u066B41"},
    CopyCase{"large_never_grouped",     " 1234567.8", kDisplay, kDeDe, "1234567,8"},
    CopyCase{"fifteen_digits",          " 123456789012345", kDisplay, kDeDe, "123456789012345"},
    CopyCase{"exponent_as_displayed",   " 1.7283950461E+15", kDisplay, kDeDe, "1,7283950461E+15"},
    CopyCase{"small_exponent",          "-3.48336E-07", kDisplay, kFrFr, "-3,48336E-07"},
    CopyCase{"whole_number",            " 420", kDisplay, kDeDe, "420"},
    CopyCase{"part_of_result",          "0.14", kDisplay, kDeDe, "0,14"},
    CopyCase{"part_from_the_point",     ".145", kDisplay, kDeDe, ",145"},
    CopyCase{"part_ending_in_point",    " 12.", kDisplay, kDeDe, "12,"},
    CopyCase{"part_no_number",          "5E+", kDisplay, kDeDe, "5E+"},
    CopyCase{"text_in_a_result",        "abc", kDisplay, kDeDe, "abc"},
    CopyCase{"input_grouped_de",        "1.234,5", kDeDe, kDeDe, "1234,5"},
    CopyCase{"input_nbsp_groups_fr",    " -1\u202F000,5\t", kFrFr, kFrFr, "-1000,5"},
    CopyCase{"input_lakh",              "1,00,000.25", kEnIn, kEnIn, "100000.25"},
    CopyCase{"input_own_digits_ar",     "\u061C-\u0661\u066C\u0662\u0663\u0664\u066B\u0665", kArSaExponent, kArSaExponent,
                                        "-1234\u066B5"},
    CopyCase{"input_own_exponent_ar",   "\u0661\u0627\u0633\u0663", kArSaExponent, kArSaExponent, "1E3"},
    CopyCase{"input_typed_exponent",    "2.5e-3", kEnUs, kEnUs, "2.5e-3"},
    CopyCase{"input_exponent_no_sign",  "1E20", kDeDe, kDeDe, "1E20"},
    CopyCase{"input_exponent_plus",     "1,5e+3", kDeDe, kDeDe, "1,5e+3"},
    CopyCase{"input_own_exponent_sign", "١اس؜-٣", kArSaExponent, kArSaExponent, "1E-3"},
    CopyCase{"input_plus_sign_dropped", "+7", kEnUs, kEnUs, "7"},
    CopyCase{"input_no_number",         "1.5", kDeDe, kDeDe, "1.5"},
    CopyCase{"input_blanks_inside",     "1 000", kEnUs, kEnUs, "1 000"}),
    [](const testing::TestParamInfo<CopyCase>& info) { return info.param.name; });
// clang-format on

// Every display form, copied on each desktop, reads there as the number the display shows.
TEST(CopiedNumber, ReadsBackOnTheDesktopItWasCopiedOn)
{
    // Chosen at the borders of the display form. 123456789012345 is the longest whole number shown
    // plainly and 1e15 the first with an exponent; 0.0001 is still plain and -1e-5 is not. The
    // largest value ends in 231 because the largest double, cut to 15 digits, would round up to
    // ...232E+308, which overflows when read back.
    const double values[]
        = {0.145, -0.145, 1.59, 1234567.8, 123456789012345.0, -123456789012345.0, 1e15, 1.7283950461e15,
            3.48336e-7, -1e-5, 0.0001, 0.0, 1.79769313486231e308, 2.2250738585072e-308, 8.3454342129421};
    // These differ in decimal separator, grouping and digits. Under kDeDe a copy that kept its
    // point would be refused, or read a thousand times too large.
    for (const NumberConventions& desktop : {kEnUs, kDeDe, kFrFr, kDeCh, kEnIn, kArSaExponent}) {
        for (const double value : values) {
            const std::string display = formatDisplayNumber(value);
            const std::string copy = copiedNumber(display, displayConventions(), desktop);
            // Both sides are readings of a text. The copy is held against what the display shows,
            // not against the value itself, which the display may have rounded to 15 digits.
            EXPECT_EQ(readInputNumber(copy, desktop), readInputNumber(display, displayConventions()))
                << display << " copied as " << copy << " under " << desktop.decimalSeparator;
        }
    }
}

// A pasted text before and after the blanks around it are dropped.
struct TrimCase {
    std::string name;
    std::string text;
    std::string expected;
};

class DropsBlanksAround : public testing::TestWithParam<TrimCase> { };

// Only the two ends are trimmed, and only of the blanks that a number may carry, so U+3000 and
// U+2028 stay even at the ends. The blanks in "1 000\t2" stay as well, which leaves it to the
// reading to refuse such a text.
TEST_P(DropsBlanksAround, KeepingThoseBetween)
{
    // A text of nothing but blanks becomes empty, so trimming from both ends must stop when they
    // meet.
    EXPECT_EQ(withoutBlanksAround(GetParam().text), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pastes, DropsBlanksAround, testing::Values(
    TrimCase{"space",             " 1,234.5 ", "1,234.5"},
    TrimCase{"tab_after_cell",    "1,234.5\t", "1,234.5"},
    TrimCase{"cr_lf_after_cell",  "7\r\n", "7"},
    TrimCase{"line_feed_before",  "\n7", "7"},
    TrimCase{"no_break_spaces",   "\u00A0\u202F7\u202F\u00A0", "7"},
    TrimCase{"blanks_inside_kept", "\t1 000\t2\r\n", "1 000\t2"},
    TrimCase{"other_space_kept",  "\u30007\u2028", "\u30007\u2028"},
    TrimCase{"only_blanks",       " \t\r\n", ""}),
    [](const testing::TestParamInfo<TrimCase>& info) { return info.param.name; });
// clang-format on

} // namespace
} // namespace quillomat
