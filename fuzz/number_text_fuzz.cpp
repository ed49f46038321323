// libFuzzer target: reading a number text under random conventions, and writing the result.
//
// Input layout: the first bytes choose the decimal and the group separator (from the list below or,
// for the last choice, a short byte string taken from the input), the rest is the text to read.
// Checked for every input:
//  - reading either returns a finite value or throws ConversionError 13 or 6, nothing else;
//  - the display text of a value matches printf's "%.15G" of its magnitude, and reads back (with
//    "." as the point and no grouping) to a value with the same display text;
//  - under "." conventions without grouping, reading agrees with strtod (this program never sets
//    a locale, so strtod reads the "C" way) on every text made of digits, signs, points, "e"/"E"
//    and ASCII blanks: the same texts accepted, the same values, overflow as error 6.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_text.h"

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

void checkDisplay(std::string_view text, double value)
{
    const std::string display = quillomat::formatDisplayNumber(value);

    char expected[64];
    expected[0] = std::signbit(value) && value != 0.0 ? '-' : ' ';
    std::snprintf(expected + 1, sizeof expected - 1, "%.15G", std::fabs(value));
    if (display != expected) {
        fail("display text differs from %.15G", text, display);
    }

    const NumberConventions plain{".", ""};
    const Reading back = readChecked(display, plain);
    if (!back.ok) {
        fail("display text does not read back", text, display);
    }
    if (quillomat::formatDisplayNumber(back.value) != display) {
        fail("display text reads back to another display text", text, display);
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
    if (std::memcmp(&theirs, &ours.value, sizeof theirs) != 0) {
        fail("value differs from strtod", text, "");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    NumberConventions conventions;
    conventions.decimalSeparator = takeSeparator(rest);
    conventions.groupSeparator = takeSeparator(rest);
    const std::string_view text = rest;

    const Reading reading = readChecked(text, conventions);
    if (reading.ok) {
        checkDisplay(text, reading.value);
    }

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
