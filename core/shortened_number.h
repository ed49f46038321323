// A result in a field too narrow for its display form: the same number, rounded to the digits that
// fit and marked as shortened, so that nobody reads a cut-off " 10000000" for 100000000.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quillomat {

// Stands in the sign's place of a shortened number, before a "-": "≈1.7284E+10", "≈-4.41".
inline constexpr std::string_view kShortenedMark = "\u2248";

// Whether a text (UTF-8) fits the field.
using FitsField = std::function<bool(std::string_view text)>;

// What a field at rest shows of its text:
// - the text itself where it fits, and where it is not a number in display form (a blank or "-",
//   digits with "." as the point, an optional exponent "E+08");
// - otherwise kShortenedMark, the sign, and the same number correctly rounded (ties to even) to as
//   many significant digits as fit: in plain form while its whole integer part fits ("≈8.34543",
//   "≈1234568"), else in exponent form ("≈1E+08", "≈1.73E+10", "≈3.5E-07");
// - where not even one digit fits, "#" as often as fits, as a spreadsheet fills a cell too narrow
//   for its number.
// At most 17 significant digits are shown of a shortened number, more than any double holds.
std::string fitDisplayNumber(std::string_view text, const FitsField& fits);

// The same for a field that holds widthInCharacters characters of any kind.
std::string fitDisplayNumber(std::string_view text, std::size_t widthInCharacters);

// The characters of a UTF-8 text, as the form above counts them: "≈1E+08" has six.
std::size_t characterCount(std::string_view text);

} // namespace quillomat
