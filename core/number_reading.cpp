// Reading an input text as a number under the user's conventions.
//
// The text is checked against a strict grammar and rewritten into the plain form that
// std::from_chars reads ("-1234.5e3"); from_chars then rounds correctly and never looks at the
// C library's locale, which QApplication sets from the environment.
#include <array>
#include <charconv>
#include <climits>
#include <string>
#include <system_error>

#include "core/number_text.h"

namespace quillomat {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::array<std::string_view, 4> kBlanks = {" ", "\t", kNoBreakSpace, kNarrowNoBreakSpace};

[[noreturn]] void failTypeMismatch()
{
    throw ConversionError(ConversionError::TypeMismatch);
}

std::string_view trimBlanks(std::string_view text)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the trimmed text once, front to back.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_rest(text)
    {
    }

    [[nodiscard]] bool atEnd() const { return m_rest.empty(); }
    [[nodiscard]] bool atDigit() const { return !m_rest.empty() && isDigit(m_rest.front()); }
    char takeChar()
    {
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }
    bool take(std::string_view token)
    {
        if (token.empty() || !m_rest.starts_with(token)) {
            return false;
        }
        m_rest.remove_prefix(token.size());
        return true;
    }

private:
    std::string_view m_rest;
};

// The plain form of the number and what is needed to tell overflow from underflow.
struct PlainNumber {
    std::string text;
    bool negative = false;
    long long integerDigits = 0;
    long long firstNonZeroDigit = -1; // index among all mantissa digits, -1 when all are zero
    long long exponent = 0; // saturated, only used to classify an out-of-range value
};

void takeDigitInto(Scanner& scanner, PlainNumber& number, long long& digitIndex)
{
    const char c = scanner.takeChar();
    if (c != '0' && number.firstNonZeroDigit < 0) {
        number.firstNonZeroDigit = digitIndex;
    }
    ++digitIndex;
    number.text += c;
}

bool takeGroupSeparator(Scanner& scanner, const NumberConventions& conventions)
{
    if (scanner.take(conventions.groupSeparator)) {
        return true;
    }
    // Where a no-break space groups digits, users type an ordinary space ("1 000,5").
    const bool noBreak
        = conventions.groupSeparator == kNoBreakSpace || conventions.groupSeparator == kNarrowNoBreakSpace;
    return noBreak && scanner.take(" ");
}

PlainNumber parsePlainNumber(std::string_view text, const NumberConventions& conventions)
{
    PlainNumber number;
    number.text.reserve(text.size() + 1);
    Scanner scanner(trimBlanks(text));

    if (scanner.take("-")) {
        number.negative = true;
        number.text += '-';
    } else {
        scanner.take("+");
    }

    // Integer part: groups of exactly three digits after a first group of one to three.
    long long digitIndex = 0;
    long long groupLength = 0;
    bool grouped = false;
    for (;;) {
        if (scanner.atDigit()) {
            takeDigitInto(scanner, number, digitIndex);
            ++groupLength;
            continue;
        }
        if (digitIndex > 0 && takeGroupSeparator(scanner, conventions)) {
            const bool groupOk = grouped ? groupLength == 3 : groupLength <= 3;
            if (!groupOk || !scanner.atDigit()) {
                failTypeMismatch();
            }
            grouped = true;
            groupLength = 0;
            continue;
        }
        break;
    }
    if (grouped && groupLength != 3) {
        failTypeMismatch();
    }
    number.integerDigits = digitIndex;

    if (scanner.take(conventions.decimalSeparator)) {
        number.text += '.';
        while (scanner.atDigit()) {
            takeDigitInto(scanner, number, digitIndex);
        }
    }
    if (digitIndex == 0) {
        failTypeMismatch();
    }

    if (scanner.take("e") || scanner.take("E")) {
        number.text += 'e';
        bool negativeExponent = false;
        if (scanner.take("-")) {
            negativeExponent = true;
            number.text += '-';
        } else {
            scanner.take("+");
        }
        if (!scanner.atDigit()) {
            failTypeMismatch();
        }
        constexpr long long saturation = LLONG_MAX / 20;
        while (scanner.atDigit()) {
            const char c = scanner.takeChar();
            number.text += c;
            if (number.exponent < saturation) {
                number.exponent = number.exponent * 10 + (c - '0');
            }
        }
        if (negativeExponent) {
            number.exponent = -number.exponent;
        }
    }

    if (!scanner.atEnd()) {
        failTypeMismatch();
    }
    return number;
}

} // namespace

double readInputNumber(std::string_view text, const NumberConventions& conventions)
{
    const PlainNumber number = parsePlainNumber(text, conventions);
    const char* const first = number.text.data();
    const char* const last = first + number.text.size();

    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) {
        failTypeMismatch();
    }
    if (error == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range; only the upper one is an overflow.
        // A value too small for a double is zero, as the hardware would make it.
        const long long decimalExponent
            = number.integerDigits - 1 - number.firstNonZeroDigit + number.exponent;
        if (decimalExponent >= 0) {
            throw ConversionError(ConversionError::Overflow);
        }
        return number.negative ? -0.0 : 0.0;
    }
    if (error != std::errc()) {
        failTypeMismatch();
    }
    return value;
}

} // namespace quillomat
