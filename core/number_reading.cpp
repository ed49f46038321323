// Reading an input text as a number under the user's conventions.
//
// The text is checked against a strict grammar and rewritten into the plain form that
// std::from_chars reads ("-1234.5e3", ASCII digits, whatever signs and exponent symbol the locale
// writes); from_chars then rounds correctly and never looks at the C library's locale, which
// QApplication sets from the environment.
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "core/number_text.h"

namespace quillomat {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
// Carriage return and line feed too: a cell copied from a spreadsheet ends in CR LF.
constexpr std::array<std::string_view, 6> kBlanks
    = {" ", "\t", "\r", "\n", kNoBreakSpace, kNarrowNoBreakSpace};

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

// What people type for a separator on their keyboards. Read only where it cannot be taken for the
// other separator: where "," is the decimal separator and U+066C groups, "," stays decimal.
struct LookAlike {
    std::string_view separator;
    std::array<std::string_view, 2> typed;
};
constexpr std::array kLookAlikes{
    LookAlike{"\u066B", {".", ""}}, // Arabic decimal separator
    LookAlike{"\u066C", {",", ""}}, // Arabic thousands separator
    LookAlike{"\u2019", {"'", ""}}, // the Swiss group apostrophe
    LookAlike{kNoBreakSpace, {kNarrowNoBreakSpace, " "}},
    LookAlike{kNarrowNoBreakSpace, {kNoBreakSpace, " "}},
};

// One separator as it may be written: its own spelling first, then its look-alikes.
class Spellings {
public:
    explicit Spellings(std::string_view own)
    {
        if (own.empty()) {
            return;
        }
        add(own);
        if (static_cast<unsigned char>(own.front()) < 0x80) {
            return; // every separator with a look-alike lies outside ASCII
        }
        for (const LookAlike& lookAlike : kLookAlikes) {
            if (lookAlike.separator == own) {
                for (std::string_view typed : lookAlike.typed) {
                    if (!typed.empty()) {
                        add(typed);
                    }
                }
            }
        }
    }

    [[nodiscard]] bool contains(std::string_view spelling) const
    {
        for (std::size_t i = 0; i < m_count; ++i) {
            if (m_items[i] == spelling) {
                return true;
            }
        }
        return false;
    }

    // Keeps the own spelling and the look-alikes that other cannot be written as.
    [[nodiscard]] Spellings without(const Spellings& other) const
    {
        Spellings kept;
        for (std::size_t i = 0; i < m_count; ++i) {
            if (i == 0 || !other.contains(m_items[i])) {
                kept.add(m_items[i]);
            }
        }
        return kept;
    }

    [[nodiscard]] std::span<const std::string_view> items() const { return {m_items.data(), m_count}; }

private:
    Spellings() = default;
    void add(std::string_view spelling) { m_items.at(m_count++) = spelling; }

    std::array<std::string_view, 3> m_items{};
    std::size_t m_count = 0;
};

// The code point that text starts with and its length in bytes; a length of 0 where text does not
// start with a well-formed UTF-8 sequence of two to four bytes.
std::pair<char32_t, std::size_t> leadingCodePoint(std::string_view text)
{
    const auto byte
        = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byte(0);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return codePoint < smallest ? std::pair<char32_t, std::size_t>{0, 0} : std::pair{codePoint, length};
}

// The locale's ten digits, the zero digit and its nine successors; none where they are ASCII.
class LocaleDigits {
public:
    explicit LocaleDigits(char32_t zero)
        : m_zero(zero)
    {
    }

    // The value ('0' to '9') of the locale digit at the front of text and its length in bytes,
    // or a length of 0.
    [[nodiscard]] std::pair<char, std::size_t> at(std::string_view text) const
    {
        if (m_zero < 0x80 || text.empty() || static_cast<unsigned char>(text.front()) < 0x80) {
            return {'0', 0};
        }
        const auto [codePoint, length] = leadingCodePoint(text);
        if (length == 0 || codePoint < m_zero || codePoint - m_zero > 9) {
            return {'0', 0};
        }
        return {static_cast<char>('0' + (codePoint - m_zero)), length};
    }

private:
    char32_t m_zero;
};

bool startsWithAny(std::string_view text, std::span<const std::string_view> prefixes)
{
    return std::ranges::any_of(
        prefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

// The locale's own exponent symbol ("اس" in ar_SA, "×۱۰^" in fa_IR) with its digits in ASCII, which
// stand for digits in the script of the number's digits: after ASCII digits "×10^" is read, after
// Extended Arabic-Indic ones "×۱۰^". Empty where the symbol could be taken for something else right
// after a number's digits: a digit, "e" or "E" (read anyway), a blank, a sign, or a separator (one
// beginning the other).
std::string ownExponentSymbol(const NumberConventions& conventions, const LocaleDigits& localeDigits,
    const Spellings& decimalSeparator, const Spellings& groupSeparator)
{
    std::string symbol;
    for (std::string_view rest = conventions.exponentSymbol; !rest.empty();) {
        const auto [value, length] = localeDigits.at(rest);
        symbol += length > 0 ? value : rest.front();
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    const std::array<std::string_view, 4> signs
        = {"-", "+", conventions.negativeSign, conventions.positiveSign};
    const auto beginsOrBegun = [&symbol](std::string_view spelling) {
        return symbol.starts_with(spelling) || spelling.starts_with(symbol);
    };
    const bool clashes = symbol.empty() || (symbol.front() >= '0' && symbol.front() <= '9')
        || symbol.starts_with('e') || symbol.starts_with('E') || startsWithAny(symbol, kBlanks)
        || std::ranges::any_of(
            signs, [&symbol](std::string_view sign) { return !sign.empty() && symbol.starts_with(sign); })
        || std::ranges::any_of(decimalSeparator.items(), beginsOrBegun)
        || std::ranges::any_of(groupSeparator.items(), beginsOrBegun);
    return clashes ? std::string() : symbol;
}

// Walks the trimmed text once, front to back. Digits come as ASCII, whatever script they are
// written in; a number written in two scripts is refused.
class Scanner {
public:
    Scanner(std::string_view text, const LocaleDigits& localeDigits)
        : m_rest(text)
        , m_localeDigits(localeDigits)
    {
    }

    [[nodiscard]] bool atEnd() const { return m_rest.empty(); }
    [[nodiscard]] bool atDigit() const { return isAsciiDigit() || m_localeDigits.at(m_rest).second > 0; }

    // The digit at the front, as '0' to '9'; '\0' where it is in another script than the digits
    // before it. Call only atDigit().
    char takeDigit()
    {
        const Script script = isAsciiDigit() ? Script::Ascii : Script::Locale;
        if (m_script != Script::NotYet && m_script != script) {
            return '\0';
        }
        m_script = script;
        if (script == Script::Ascii) {
            const char c = m_rest.front();
            m_rest.remove_prefix(1);
            return c;
        }
        const auto [value, length] = m_localeDigits.at(m_rest);
        m_rest.remove_prefix(length);
        return value;
    }

    // Takes symbol, whose ASCII digits stand for digits in the script of the number's digits so far.
    bool takeInNumbersScript(std::string_view symbol)
    {
        if (symbol.empty()) {
            return false;
        }
        std::string_view rest = m_rest;
        for (const char c : symbol) {
            if (c >= '0' && c <= '9' && m_script == Script::Locale) {
                const auto [value, length] = m_localeDigits.at(rest);
                if (length == 0 || value != c) {
                    return false;
                }
                rest.remove_prefix(length);
            } else if (rest.starts_with(c)) {
                rest.remove_prefix(1);
            } else {
                return false;
            }
        }
        m_rest = rest;
        return true;
    }

    bool take(std::string_view token)
    {
        if (token.empty() || !m_rest.starts_with(token)) {
            return false;
        }
        m_rest.remove_prefix(token.size());
        return true;
    }

    // Takes the first of the spellings that the text goes on with.
    bool takeAny(const Spellings& spellings)
    {
        return std::ranges::any_of(
            spellings.items(), [this](std::string_view spelling) { return take(spelling); });
    }

private:
    enum class Script { NotYet, Ascii, Locale };

    [[nodiscard]] bool isAsciiDigit() const
    {
        return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9';
    }

    std::string_view m_rest;
    const LocaleDigits& m_localeDigits;
    Script m_script = Script::NotYet;
};

// The plain form of the number and what is needed to tell overflow from underflow.
struct PlainNumber {
    std::string text;
    bool negative = false;
    long long integerDigits = 0;
    long long firstNonZeroDigit = -1; // index among all mantissa digits, -1 when all are zero
    long long exponent = 0; // saturated, only used to classify an out-of-range value
    // The exponent's letter and sign as a copy writes them: as typed where they are ASCII ("e",
    // "E+08"), "E" and "-" or "+" for the locale's own.
    std::string exponentMark;
};

enum class Sign { None, Plus, Minus };

// An optional sign, ASCII or the locale's own.
Sign takeSign(Scanner& scanner, const NumberConventions& conventions)
{
    if (scanner.take(conventions.negativeSign) || scanner.take("-")) {
        return Sign::Minus;
    }
    return scanner.take(conventions.positiveSign) || scanner.take("+") ? Sign::Plus : Sign::None;
}

// False where the digit is in another script than the digits before it.
bool takeDigitInto(Scanner& scanner, PlainNumber& number, long long& digitIndex)
{
    const char c = scanner.takeDigit();
    if (c == '\0') {
        return false;
    }
    if (c != '0' && number.firstNonZeroDigit < 0) {
        number.firstNonZeroDigit = digitIndex;
    }
    ++digitIndex;
    number.text += c;
    return true;
}

// The integer part's groups, checked as they end: the group next to the decimal separator has the
// primary size, every other the secondary, and the first at most the secondary.
class GroupChecker {
public:
    explicit GroupChecker(const NumberConventions& conventions)
        : m_primary(conventions.primaryGroupSize)
        , m_secondary(conventions.secondaryGroupSize)
    {
    }

    [[nodiscard]] bool groupsAtAll() const { return m_primary > 0 && m_secondary > 0; }
    void digit() { ++m_length; }

    // A group separator; false when the group it ends has the wrong size.
    bool separator()
    {
        const bool ok = m_groups == 0 ? m_length <= m_secondary : m_length == m_secondary;
        ++m_groups;
        m_length = 0;
        return ok;
    }

    [[nodiscard]] bool endOk() const { return m_groups == 0 || m_length == m_primary; }

private:
    long long m_primary;
    long long m_secondary;
    long long m_groups = 0;
    long long m_length = 0;
};

// The number's plain form; nullopt where the text is not a number.
std::optional<PlainNumber> parsePlainNumber(std::string_view text, const NumberConventions& conventions)
{
    PlainNumber number;
    number.text.reserve(text.size() + 1);
    const LocaleDigits localeDigits(conventions.zeroDigit);
    Scanner scanner(trimBlanks(text), localeDigits);

    GroupChecker groups(conventions);
    const Spellings decimalAsWritten(conventions.decimalSeparator);
    const Spellings groupAsWritten(groups.groupsAtAll() ? conventions.groupSeparator : std::string_view());
    const Spellings decimalSeparator = decimalAsWritten.without(groupAsWritten);
    const Spellings groupSeparator = groupAsWritten.without(decimalAsWritten);

    const std::string ownExponent
        = ownExponentSymbol(conventions, localeDigits, decimalSeparator, groupSeparator);

    if (takeSign(scanner, conventions) == Sign::Minus) {
        number.negative = true;
        number.text += '-';
    }

    // Integer part, with the group separator only between its digits.
    long long digitIndex = 0;
    for (;;) {
        if (scanner.atDigit()) {
            if (!takeDigitInto(scanner, number, digitIndex)) {
                return std::nullopt;
            }
            groups.digit();
            continue;
        }
        if (digitIndex > 0 && scanner.takeAny(groupSeparator)) {
            // Nobody writes a grouped number with a leading zero: "0.145" under de_DE is the display
            // form of a point-decimal desktop, never 145.
            if (number.firstNonZeroDigit != 0 || !groups.separator() || !scanner.atDigit()) {
                return std::nullopt;
            }
            continue;
        }
        break;
    }
    if (!groups.endOk()) {
        return std::nullopt;
    }
    number.integerDigits = digitIndex;

    if (scanner.takeAny(decimalSeparator)) {
        number.text += '.';
        while (scanner.atDigit()) {
            if (!takeDigitInto(scanner, number, digitIndex)) {
                return std::nullopt;
            }
        }
    }
    if (digitIndex == 0) {
        return std::nullopt;
    }

    char exponentLetter = '\0';
    if (scanner.take("e")) {
        exponentLetter = 'e';
    } else if (scanner.takeInNumbersScript(ownExponent) || scanner.take("E")) {
        exponentLetter = 'E';
    }
    if (exponentLetter != '\0') {
        number.text += 'e';
        number.exponentMark += exponentLetter;
        const Sign exponentSign = takeSign(scanner, conventions);
        const bool negativeExponent = exponentSign == Sign::Minus;
        if (negativeExponent) {
            number.text += '-';
        }
        if (exponentSign != Sign::None) {
            number.exponentMark += negativeExponent ? '-' : '+';
        }
        if (!scanner.atDigit()) {
            return std::nullopt;
        }
        constexpr long long saturation = LLONG_MAX / 20;
        while (scanner.atDigit()) {
            const char c = scanner.takeDigit();
            if (c == '\0') {
                return std::nullopt;
            }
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
        return std::nullopt;
    }
    return number;
}

} // namespace

NumberReading readNumber(std::string_view text, const NumberConventions& conventions)
{
    const std::optional<PlainNumber> number = parsePlainNumber(text, conventions);
    if (!number) {
        return {0.0, ConversionError::TypeMismatch};
    }
    const char* const first = number->text.data();
    const char* const last = first + number->text.size();

    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) {
        return {0.0, ConversionError::TypeMismatch};
    }
    if (error == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range; only the upper one is an overflow.
        // A value too small for a double is zero, as the hardware would make it.
        const long long decimalExponent
            = number->integerDigits - 1 - number->firstNonZeroDigit + number->exponent;
        if (decimalExponent >= 0) {
            return {0.0, ConversionError::Overflow};
        }
        return {number->negative ? -0.0 : 0.0, 0};
    }
    if (error != std::errc()) {
        return {0.0, ConversionError::TypeMismatch};
    }
    return {value, 0};
}

double readInputNumber(std::string_view text, const NumberConventions& conventions)
{
    const NumberReading reading = readNumber(text, conventions);
    if (reading.error != 0) {
        throw ConversionError(reading.error);
    }
    return reading.value;
}

bool holdsOnlyBlanks(std::string_view text)
{
    return trimBlanks(text).empty();
}

std::string_view withoutBlanksAround(std::string_view text)
{
    return trimBlanks(text);
}

NumberConventions displayConventions()
{
    return NumberConventions{".", "", U'0', 0, 0, "-", "+", "E"};
}

std::string copiedNumber(
    std::string_view text, const NumberConventions& writtenIn, const NumberConventions& desktop)
{
    const std::optional<PlainNumber> number = parsePlainNumber(text, writtenIn);
    if (!number) {
        return std::string(text);
    }
    // The plain form is "-", digits, ".", digits, "e", "-", digits, each part but the digits optional.
    const std::string_view plain = number->text;
    const std::size_t exponent = std::min(plain.find('e'), plain.size());
    std::string copy;
    copy.reserve(plain.size() + desktop.decimalSeparator.size() + 1);
    for (const char c : plain.substr(0, exponent)) {
        if (c == '.') {
            copy += desktop.decimalSeparator;
        } else {
            copy += c;
        }
    }
    if (exponent < plain.size()) {
        const std::string_view digits = plain.substr(exponent + 1);
        copy += number->exponentMark;
        copy += digits.starts_with('-') ? digits.substr(1) : digits;
    }
    return copy;
}

} // namespace quillomat
