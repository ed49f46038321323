// Rounding works on the decimal digits of the text itself, so that the shortened form rounds what
// the field says, exactly, whatever its length.
#include "core/shortened_number.h"

#include <algorithm>
#include <optional>

#include "core/decimal_form.h"

namespace quillomat {

namespace {

constexpr std::size_t kMostShownDigits = 17;
// Longer exponents are no display form; they would overflow the exponent's int.
constexpr std::size_t kMostExponentDigits = 8;
constexpr std::size_t kMostFillMarks = 64;

struct DisplayNumber {
    bool negative = false;
    bool exponentForm = false;
    Decimal decimal; // no digits for zero
};

std::string_view takeDigits(std::string_view& text)
{
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

bool take(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

int exponentValue(std::string_view digits, bool negative)
{
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// " 1234.5", "-1.5E-07", " 0": a blank or "-", an integer part without leading zeros, an optional
// fraction, an optional exponent with its sign.
std::optional<DisplayNumber> parseDisplayNumber(std::string_view text)
{
    DisplayNumber number;
    if (take(text, '-')) {
        number.negative = true;
    } else if (!take(text, ' ')) {
        return std::nullopt;
    }
    const std::string_view integer = takeDigits(text);
    if (integer.empty() || (integer.size() > 1 && integer.front() == '0')) {
        return std::nullopt;
    }
    std::string_view fraction;
    if (take(text, '.')) {
        fraction = takeDigits(text);
        if (fraction.empty()) {
            return std::nullopt;
        }
    }
    int exponent = 0;
    if (take(text, 'E')) {
        number.exponentForm = true;
        const bool negativeExponent = take(text, '-');
        if (!negativeExponent && !take(text, '+')) {
            return std::nullopt;
        }
        const std::string_view digits = takeDigits(text);
        if (digits.empty() || digits.size() > kMostExponentDigits) {
            return std::nullopt;
        }
        exponent = exponentValue(digits, negativeExponent);
    }
    if (!text.empty()) {
        return std::nullopt;
    }

    std::string& digits = number.decimal.digits;
    digits.reserve(integer.size() + fraction.size());
    digits.append(integer).append(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        return number;
    }
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    number.decimal.exponent = static_cast<int>(integer.size()) - 1 - static_cast<int>(first) + exponent;
    return number;
}

// The first count significant digits (count >= 1), rounded half to even on the digits dropped.
Decimal roundToDigits(const Decimal& decimal, std::size_t count)
{
    const std::string& digits = decimal.digits;
    if (count >= digits.size()) {
        return decimal;
    }
    Decimal rounded{digits.substr(0, count), decimal.exponent};
    const char next = digits[count];
    // The digits carry no trailing zeros: a "5" with more after it lies beyond the half.
    const bool tie = next == '5' && count + 1 == digits.size();
    const bool lastIsOdd = (rounded.digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (!tie || lastIsOdd))) {
        std::size_t place = count;
        while (place > 0 && rounded.digits[place - 1] == '9') {
            rounded.digits[--place] = '0';
        }
        if (place == 0) {
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.exponent;
        } else {
            ++rounded.digits[place - 1];
        }
    }
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

// Written with kShortenedMark in the sign's place where digits were dropped. A form that drops
// none keeps the sign's blank where it fits, and leaves it out where that lets it fit.
std::optional<std::string> fittingForm(
    const DisplayNumber& number, const Decimal& decimal, bool plain, bool exact, const FitsField& fits)
{
    std::string body = number.negative ? "-" : "";
    if (plain) {
        appendPlain(body, decimal);
    } else {
        appendExponentForm(body, decimal);
    }
    if (!exact) {
        body.insert(0, kShortenedMark);
    } else if (!number.negative && fits(' ' + body)) {
        return ' ' + body;
    }
    if (fits(body)) {
        return body;
    }
    return std::nullopt;
}

std::optional<std::string> firstThatFits(
    const DisplayNumber& number, std::size_t most, std::size_t fewest, bool plain, const FitsField& fits)
{
    for (std::size_t count = most; count >= fewest && count > 0; --count) {
        // The digits carry no trailing zeros: keeping all of them drops nothing.
        const bool exact = count >= number.decimal.digits.size();
        if (auto form = fittingForm(number, roundToDigits(number.decimal, count), plain, exact, fits)) {
            return form;
        }
    }
    return std::nullopt;
}

std::string fill(const FitsField& fits)
{
    std::string marks;
    while (marks.size() < kMostFillMarks && fits(marks + '#')) {
        marks += '#';
    }
    return marks;
}

} // namespace

std::string fitDisplayNumber(std::string_view text, const FitsField& fits)
{
    const std::optional<DisplayNumber> number = parseDisplayNumber(text);
    if (!number || fits(text)) {
        return std::string(text);
    }
    // A positive number whole, without the blank that stands in its sign's place.
    if (!number->negative && fits(text.substr(1))) {
        return std::string(text.substr(1));
    }
    const Decimal& decimal = number->decimal;
    if (decimal.digits.empty()) {
        // Zero written long ("0.000000", "-0.0") is zero exactly, as the calculator writes it.
        for (const std::string_view zero : {" 0", "0"}) {
            if (fits(zero)) {
                return std::string(zero);
            }
        }
        return fill(fits);
    }
    const std::size_t most = std::min(decimal.digits.size(), kMostShownDigits);
    if (!number->exponentForm) {
        // Rounded no further left than the units, so that the integer part is never cut.
        const std::size_t fewest = decimal.exponent >= 0 ? static_cast<std::size_t>(decimal.exponent) + 1 : 1;
        if (auto plain = firstThatFits(*number, most, fewest, true, fits)) {
            return *plain;
        }
    }
    if (auto exponentForm = firstThatFits(*number, most, 1, false, fits)) {
        return *exponentForm;
    }
    return fill(fits);
}

std::string fitDisplayNumber(std::string_view text, std::size_t widthInCharacters)
{
    return fitDisplayNumber(text, [widthInCharacters](std::string_view candidate) {
        return codePointCount(candidate) <= widthInCharacters;
    });
}

std::size_t codePointCount(std::string_view text)
{
    // Every byte but the continuation bytes starts a character.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace quillomat
