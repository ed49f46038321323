// Reading input text as a number, applying a factor, and writing the display form: reading (and the
// copy, which rewrites what reading finds) is in number_reading.cpp, writing in display_format.cpp,
// the factor and the errors in number_text.cpp.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/field_store.h"

namespace quillomat {

// The user's number conventions, as UTF-8 (a separator may be several bytes long, e.g. U+202F).
// The window reads them from the platform once; this library never asks the platform itself.
struct NumberConventions {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    // The locale's own zero; its nine successors are 1 to 9 (U+0660 for Arabic-Indic digits).
    // ASCII digits are read under every locale.
    char32_t zeroDigit = U'0';
    // Digits in the group next to the decimal separator, and in each group further left:
    // 3 and 3 for 1,234,567; 3 and 2 for the Indian 12,34,567.
    int primaryGroupSize = 3;
    int secondaryGroupSize = 3;
    // The locale's own signs, read beside "-" and "+": U+2212 in fi_FI, U+061C then "-" in ar_SA.
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    // The locale's own exponent symbol, read beside "e" and "E": "E" in most locales, U+0627 U+0633
    // in ar_SA, "×10^" in sv_SE, Cyrillic U+0415 in uk_UA. Empty for none but "e" and "E".
    // The initializer lets an aggregate initialization leave it out (-Wmissing-field-initializers).
    std::string exponentSymbol{}; // NOLINT(readability-redundant-member-init)
};

// The heading of every error message, built here alone: "Error 13: type mismatch.".
std::string errorHeading(int number, std::string_view description);

// A failed conversion: 13 (type mismatch) or 6 (overflow), whose what() is its errorHeading. An
// overflow in computing an output carries the output's field, so that the message can name it;
// reading the input ("1e309") carries none.
class ConversionError : public std::runtime_error {
public:
    static constexpr int TypeMismatch = 13;
    static constexpr int Overflow = 6;

    explicit ConversionError(int number, std::optional<FieldId> field = std::nullopt);

    [[nodiscard]] int number() const noexcept { return m_number; }
    // "type mismatch", "overflow"
    [[nodiscard]] std::string_view description() const noexcept;
    // The output whose result is beyond a double; empty for an error in reading the input.
    [[nodiscard]] std::optional<FieldId> field() const noexcept { return m_field; }

private:
    int m_number;
    std::optional<FieldId> m_field;
};

// Reads the whole text as one number under the given conventions. Throws ConversionError 13 when the
// text is not a number and 6 when it lies beyond the double range. Correctly rounded.
// Digits are ASCII or the locale's own, one or the other in a number; the sign is ASCII or the
// locale's own. Beside each separator its keyboard look-alike is read ("." for U+066B, "," for
// U+066C, "'" for U+2019, a space and the other no-break space for U+00A0 or U+202F), unless the
// look-alike spells the other separator. Groups follow the conventions' sizes; a first group that
// starts with 0 is no group ("0.145" is no number under de_DE, where "." groups). The exponent is
// "e", "E" or the locale's own symbol, unless that symbol could be taken for a digit, a sign, a
// blank or a separator; its digits, if it has any ("×۱۰^" in fa_IR), are written in the script of
// the number's digits. The exponent's sign is ASCII or the locale's own, as for the number.
double readInputNumber(std::string_view text, const NumberConventions& conventions);

// What readInputNumber makes of text, without raising: the number, or in error the number of the
// ConversionError it would raise (13 or 6; 0 for none). For what only looks at a text, such as the
// note beside an earlier result, where a text that is no number is an answer and not a failure.
struct NumberReading {
    double value = 0.0;
    int error = 0;
};
NumberReading readNumber(std::string_view text, const NumberConventions& conventions);

// Whether text holds nothing but the blanks that readInputNumber takes around a number (space,
// tab, CR, LF, U+00A0, U+202F), or nothing at all: what a person calls an empty field. Any other
// character, U+2028 or U+3000 among them, is something typed.
bool holdsOnlyBlanks(std::string_view text);

// text without the blanks that readInputNumber takes around a number, at its two ends; what lies
// between stays as it is. A paste enters a field so: the number without the cell around it.
std::string_view withoutBlanksAround(std::string_view text);

// The conventions the display form is written in: "." as the point, no grouping, ASCII digits, "-",
// "E" for the exponent.
NumberConventions displayConventions();

// What a copy carries out of the program for a text written under writtenIn (an input's text under
// the user's conventions, a result's under displayConventions()): where the text reads as a number,
// that number in desktop's conventions as a spreadsheet there reads it: desktop's decimal separator,
// no grouping, ASCII digits, "-" for a minus, no "+" before it and no blanks around; the exponent's
// letter and sign as the text writes them in ASCII ("E+08" as a result shows it, "1e5" as typed),
// "E" for the locale's own symbol. Its digits are the text's own, none rounded or added: "0,145"
// for " 0.145" under de_DE, ",5" for ".5". Any other text, a part of a number that reads as none ("1.5E")
// included, is copied as it is.
std::string copiedNumber(
    std::string_view text, const NumberConventions& writtenIn, const NumberConventions& desktop);

enum class Operation { Multiply, Divide };

// value x factor or value / factor, as it comes out: infinite beyond the double range.
double factorApplied(double value, Operation operation, double factor);

// value x factor or value / factor; throws ConversionError 6, carrying output, when the result is
// not finite.
double applyFactor(
    double value, Operation operation, double factor, std::optional<FieldId> output = std::nullopt);

// The display form: a blank or "-", then at most 15 significant digits with "." as the point,
// in exponent form ("1E+15", "1E-05") outside 1E-4 .. 1E+15.
std::string formatDisplayNumber(double value);

} // namespace quillomat
