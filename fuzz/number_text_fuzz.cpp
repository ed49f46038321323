// libFuzzer target: reading a number text under random conventions, and writing the result.
//
// Input layout: the first bytes choose the decimal and the group separator (from the list below or,
// for the last choice, a short byte string taken from the input), the next byte the locale's digits,
// group sizes and signs, the next the locale's exponent symbol, the rest is the text to read.
// Checked for every input:
//  - reading either returns a finite value or throws ConversionError 13 or 6, nothing else, and
//    the reading that raises nothing (readNumber) gives the same value or error number;
//  - with separators from the list: a text with the ASCII digits turned into the locale's reads
//    exactly as the ASCII text does, and a text holding digits of both scripts is error 13;
//  - the display text of a value matches printf's "%.15G" of its magnitude, and reads back (with
//    "." as the point and no grouping) to a value with the same display text;
//  - under "." conventions without grouping, reading agrees with strtod (this program never sets
//    a locale, so strtod reads the "C" way) on every text made of digits, signs, points, "e"/"E"
//    and ASCII blanks: the same texts accepted, the same values, overflow as error 6;
//  - with separators from the list and an exponent symbol that no separator or sign can be taken
//    for: the symbol reads as "e" does, both ways (the symbol in a text that reads turned into "e",
//    and, under ASCII digits, the first "e" or "E" of any text turned into the symbol);
//  - with a desktop's decimal sign and a listed group separator: what a copy carries of a text that
//    reads, and of the display text of its value, reads back under the same conventions as the same
//    value;
//  - the shortened form of the input text and of the display text, at a few widths, is either the
//    text itself or no wider than the field, and a shortened display text reads back; unmarked,
//    as the same value as the display text.
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/shortened_number.h"

namespace {

using quillomat::ConversionError;
using quillomat::NumberConventions;

constexpr std::array<std::string_view, 11> kSeparators = {
    ".",
    ",",
    "'",
    " ",
    "\u00A0",
    "\u202F",
    "",
    "\u066B",
    "\u066C",
    "e",
    "-",
};
constexpr std::size_t kMaxCustomSeparator = 4;

// ASCII, Arabic-Indic, Extended Arabic-Indic, Devanagari, Bengali, and Adlam (four UTF-8 bytes).
constexpr std::array<char32_t, 6> kZeroDigits
    = {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u09E6', U'\U0001E950'};
// Primary and secondary group sizes; a 0 turns grouping off.
constexpr std::array<std::array<int, 2>, 8> kGroupSizes = {{
    {3, 3},
    {3, 2},
    {2, 3},
    {1, 1},
    {4, 4},
    {3, 0},
    {0, 3},
    {2, 2},
}};

[[noreturn]] void fail(const char* what, std::string_view text, std::string_view detail)
{
    std::fprintf(stderr, "%s\n  text:   \"%.*s\"\n  detail: \"%.*s\"\n", what, static_cast<int>(text.size()),
        text.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// Takes one separator choice off the front of data.
std::string takeSeparator(std::string_view& data)
{
    if (data.empty()) {
        return ".";
    }
    const auto choice = static_cast<unsigned char>(data.front()) % (kSeparators.size() + 1);
    data.remove_prefix(1);
    if (choice < kSeparators.size()) {
        return std::string(kSeparators[choice]);
    }
    if (data.empty()) {
        return "";
    }
    const std::size_t length = std::min<std::size_t>(
        static_cast<unsigned char>(data.front()) % (kMaxCustomSeparator + 1), data.size() - 1);
    std::string separator(data.substr(1, length));
    data.remove_prefix(1 + length);
    return separator;
}

// The locale's own minus and plus signs.
constexpr std::array<std::array<std::string_view, 2>, 5> kSigns = {{
    {"-", "+"},
    {"\u2212", "+"},
    {"\u061C-", "\u061C+"},
    {"\u200E-\u200E", "\u200E+\u200E"},
    {"", ""},
}};

// Takes the choice of digits, group sizes and signs off the front of data (a zero byte keeps ASCII
// digits, groups of 3 and the ASCII signs).
void takeDigitsGroupingAndSigns(std::string_view& data, NumberConventions& conventions)
{
    if (data.empty()) {
        return;
    }
    const auto choice = static_cast<unsigned char>(data.front());
    data.remove_prefix(1);
    conventions.zeroDigit = kZeroDigits.at(choice % kZeroDigits.size());
    const auto& sizes = kGroupSizes.at((choice / kZeroDigits.size()) % kGroupSizes.size());
    conventions.primaryGroupSize = sizes[0];
    conventions.secondaryGroupSize = sizes[1];
    const auto& signs = kSigns.at((choice / (kZeroDigits.size() * kGroupSizes.size())) % kSigns.size());
    conventions.negativeSign = signs[0];
    conventions.positiveSign = signs[1];
}

// The locale's own exponent symbols: first those that no listed separator or sign can be taken for
// (Qt's for ar_SA, sv_SE, fa_IR, uk_UA and se_NO), then some that clash with one, or with a digit,
// a blank or "e", which are not read as exponents.
constexpr std::array<std::string_view, 15> kExponentSymbols = {
    "",
    "E",
    "\u0627\u0633",
    "\u00D710^",
    "\u00D7\u06F1\u06F0^",
    "\u0415",
    "\u00B710^",
    ".",
    ",",
    "-",
    " ",
    "1",
    "\u0660",
    "e5",
    "\u066B",
};
constexpr std::size_t kDistinctExponentSymbols = 7;

void takeExponentSymbol(std::string_view& data, NumberConventions& conventions)
{
    if (data.empty()) {
        return;
    }
    conventions.exponentSymbol
        = kExponentSymbols.at(static_cast<unsigned char>(data.front()) % kExponentSymbols.size());
    data.remove_prefix(1);
}

bool isListedSeparator(std::string_view separator)
{
    return std::find(kSeparators.begin(), kSeparators.end(), separator) != kSeparators.end();
}

std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

struct Reading {
    bool ok = false;
    double value = 0.0;
    int error = 0;
};

Reading readChecked(std::string_view text, const NumberConventions& conventions)
{
    Reading reading;
    try {
        reading.value = quillomat::readInputNumber(text, conventions);
        reading.ok = true;
    } catch (const ConversionError& error) {
        reading.error = error.number();
        if (reading.error != ConversionError::TypeMismatch && reading.error != ConversionError::Overflow) {
            fail("unexpected error number", text, error.what());
        }
        return reading;
    }
    if (!std::isfinite(reading.value)) {
        fail("reading gave a value that is not finite", text, "");
    }
    return reading;
}

// The reading that raises nothing gives the same value or the same error number.
Reading readAgreeing(std::string_view text, const NumberConventions& conventions)
{
    const Reading reading = readChecked(text, conventions);
    const quillomat::NumberReading quiet = quillomat::readNumber(text, conventions);
    const bool same = reading.ok ? quiet.error == 0
            && std::bit_cast<std::uint64_t>(quiet.value) == std::bit_cast<std::uint64_t>(reading.value)
                                 : quiet.error == reading.error;
    if (!same) {
        fail("the reading that raises nothing disagrees", text, "");
    }
    return reading;
}

void checkShortened(std::string_view text, bool isDisplayText)
{
    for (const std::size_t width : {1, 6, 9, 12}) {
        const std::string shown = quillomat::fitDisplayNumber(text, width);
        if (shown == text) {
            continue;
        }
        if (quillomat::codePointCount(shown) > width) {
            fail("the shortened form is wider than its field", text, shown);
        }
        if (isDisplayText && shown.starts_with(quillomat::kShortenedMark)) {
            // Read as a long double would be needed beyond the double range ("≈1.8E+308").
            const std::string number = shown.substr(quillomat::kShortenedMark.size());
            const Reading back = readChecked(number, NumberConventions{".", ""});
            if (!back.ok && back.error != ConversionError::Overflow) {
                fail("the shortened form does not read back", text, shown);
            }
        } else if (isDisplayText && shown.find_first_not_of('#') != std::string::npos) {
            const NumberConventions plain{".", ""};
            const Reading back = readChecked(shown, plain);
            if (!back.ok || back.value != readChecked(text, plain).value) {
                fail("an unmarked shortened form is another value", text, shown);
            }
        }
    }
}

void checkDisplay(std::string_view text, double value)
{
    const std::string display = quillomat::formatDisplayNumber(value);

    char expected[64];
    expected[0] = std::signbit(value) && value != 0.0 ? '-' : ' ';
    std::snprintf(expected + 1, sizeof expected - 1, "%.15G", std::fabs(value));
    if (display != expected) {
        fail("display text differs from %.15G", text, display);
    }
    checkShortened(display, true);

    const NumberConventions plain{".", ""};
    const Reading back = readChecked(display, plain);
    if (!back.ok) {
        fail("display text does not read back", text, display);
    }
    if (quillomat::formatDisplayNumber(back.value) != display) {
        fail("display text reads back to another display text", text, display);
    }
}

// The same bits: -0 is not 0.
bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameReading(const Reading& a, const Reading& b)
{
    return a.ok == b.ok && a.error == b.error && sameBits(a.value, b.value);
}

// The locale's digits stand for the ASCII ones, one for one, and never mix with them.
void checkLocaleDigits(std::string_view text, const NumberConventions& conventions, const Reading& reading)
{
    if (conventions.zeroDigit == U'0' || !isListedSeparator(conventions.decimalSeparator)
        || !isListedSeparator(conventions.groupSeparator)) {
        return;
    }
    std::array<std::string, 10> digits;
    bool hasLocaleDigit = false;
    for (std::size_t d = 0; d < digits.size(); ++d) {
        digits.at(d) = utf8(conventions.zeroDigit + static_cast<char32_t>(d));
        hasLocaleDigit = hasLocaleDigit || text.find(digits.at(d)) != std::string_view::npos;
    }
    const bool hasAsciiDigit = text.find_first_of("0123456789") != std::string_view::npos;
    if (hasLocaleDigit) {
        if (hasAsciiDigit && (reading.ok || reading.error != ConversionError::TypeMismatch)) {
            fail("a number in two scripts is not error 13", text, "");
        }
        return;
    }
    std::string transliterated;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            transliterated += digits.at(static_cast<std::size_t>(c - '0'));
        } else {
            transliterated += c;
        }
    }
    if (!sameReading(readChecked(transliterated, conventions), reading)) {
        fail("the locale's digits read otherwise than ASCII digits", text, transliterated);
    }
}

// The locale's exponent symbol stands for "e", one for one.
void checkExponentSymbol(std::string_view text, const NumberConventions& conventions, const Reading& reading)
{
    const std::string& symbol = conventions.exponentSymbol;
    const auto* const distinctEnd = kExponentSymbols.begin() + kDistinctExponentSymbols;
    if (symbol.empty() || std::find(kExponentSymbols.begin(), distinctEnd, symbol) == distinctEnd
        || !isListedSeparator(conventions.decimalSeparator) || !isListedSeparator(conventions.groupSeparator)
        || conventions.decimalSeparator == "e" || conventions.groupSeparator == "e") {
        return;
    }
    if (const std::size_t at = text.find(symbol); reading.ok && at != std::string_view::npos) {
        std::string withE(text);
        withE.replace(at, symbol.size(), "e");
        if (!sameReading(readChecked(withE, conventions), reading)) {
            fail("the exponent symbol reads otherwise than \"e\"", text, withE);
        }
    }
    if (const std::size_t at = text.find_first_of("eE");
        conventions.zeroDigit == U'0' && at != std::string_view::npos) {
        std::string withSymbol(text);
        withSymbol.replace(at, 1, symbol);
        if (!sameReading(readChecked(withSymbol, conventions), reading)) {
            fail("\"e\" reads otherwise than the exponent symbol", text, withSymbol);
        }
    }
}

bool isStrtodComparable(std::string_view text)
{
    return text.find_first_not_of("0123456789+-.eE \t") == std::string_view::npos;
}

// strtod skips leading white space but stops at trailing blanks, which we accept.
void checkAgainstStrtod(std::string_view text, const Reading& ours)
{
    std::string trimmed(text);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) {
        trimmed.pop_back();
    }
    char* end = nullptr;
    errno = 0;
    const double theirs = std::strtod(trimmed.c_str(), &end);
    const bool whole = !trimmed.empty() && end == trimmed.c_str() + trimmed.size()
        && trimmed.find_first_not_of(" \t") != std::string::npos;
    if (!whole) {
        if (ours.ok || ours.error != ConversionError::TypeMismatch) {
            fail("accepted a text that strtod rejects", text, "");
        }
        return;
    }
    if (std::isinf(theirs)) {
        if (ours.ok || ours.error != ConversionError::Overflow) {
            fail("overflow not reported as error 6", text, "");
        }
        return;
    }
    if (!ours.ok) {
        fail("rejected a text that strtod reads", text, "");
    }
    if (!sameBits(theirs, ours.value)) {
        fail("value differs from strtod", text, "");
    }
}

} // namespace

// A copy reads back on the desktop it was made on: of the text as typed, and of its display text.
void checkCopy(std::string_view text, const NumberConventions& conventions, const Reading& reading)
{
    // A desktop's decimal sign is one of these, and never its group separator too.
    constexpr std::array<std::string_view, 3> decimalSigns = {".", ",", "\u066B"};
    if (!reading.ok
        || std::find(decimalSigns.begin(), decimalSigns.end(), conventions.decimalSeparator)
            == decimalSigns.end()
        || !isListedSeparator(conventions.groupSeparator)
        || conventions.groupSeparator == conventions.decimalSeparator) {
        return;
    }
    const std::string copy = quillomat::copiedNumber(text, conventions, conventions);
    if (!sameReading(readChecked(copy, conventions), reading)) {
        fail("the copy reads otherwise than the text", text, copy);
    }
    const std::string display = quillomat::formatDisplayNumber(reading.value);
    const std::string displayCopy
        = quillomat::copiedNumber(display, quillomat::displayConventions(), conventions);
    if (readChecked(displayCopy, conventions).value
        != readChecked(display, quillomat::displayConventions()).value) {
        fail("the copy of the display text reads otherwise than the display text", display, displayCopy);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    NumberConventions conventions;
    conventions.decimalSeparator = takeSeparator(rest);
    conventions.groupSeparator = takeSeparator(rest);
    takeDigitsGroupingAndSigns(rest, conventions);
    takeExponentSymbol(rest, conventions);
    const std::string_view text = rest;

    const Reading reading = readAgreeing(text, conventions);
    checkShortened(text, false);
    if (reading.ok) {
        checkDisplay(text, reading.value);
    }
    checkLocaleDigits(text, conventions, reading);
    checkExponentSymbol(text, conventions, reading);
    checkCopy(text, conventions, reading);

    if (isStrtodComparable(text)) {
        const NumberConventions plain{".", ""};
        const Reading plainReading = readChecked(text, plain);
        checkAgainstStrtod(text, plainReading);
        if (plainReading.ok) {
            checkDisplay(text, plainReading.value);
        }
    }
    return 0;
}
