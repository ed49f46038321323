// A result in a field too narrow for its display form: the same number, rounded to the digits that
// fit and marked where it is rounded, so that nobody reads a cut-off " 10000000" for 100000000.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quillomat {

// Stands in the sign's place of a number rounded to fewer digits: "≈1.7284E+10", "≈-4.41".
inline constexpr std::string_view kShortenedMark = "\u2248";

// Whether a text (UTF-8) fits the field.
using FitsField = std::function<bool(std::string_view text)>;

// What a field at rest shows of its text:
// - the text itself where it fits, and where it is not a number in display form (a blank or "-",
//   digits with "." as the point, an optional exponent "E+08");
// - a positive number whole but for the blank in its sign's place, where that lets it fit
//   ("100000000" for " 100000000");
// - otherwise the same number correctly rounded (ties to even) to as many significant digits as
//   fit: in plain form while its whole integer part fits ("≈8.34543", "≈1234568"), else in
//   exponent form ("≈1.73E+10", "≈3.5E-07"). kShortenedMark stands in the sign's place only where
//   digits were dropped; a form that keeps every digit is the same value and stands unmarked, with
//   the sign's blank where that fits (" 1E+12" or "1E+12" for " 1000000000000", " 0" for
//   " 0.000000");
// - where not even one digit fits, "#" as often as fits, as a spreadsheet fills a cell too narrow
//   for its number.
// At most 17 significant digits are shown of a shortened number, more than any double holds.
std::string fitDisplayNumber(std::string_view text, const FitsField& fits);

// The same for a field that holds widthInCharacters characters, each code point one.
std::string fitDisplayNumber(std::string_view text, std::size_t widthInCharacters);

// The code points of a UTF-8 text, as the form above counts its characters: "≈1E+08" has six.
std::size_t codePointCount(std::string_view text);

} // namespace quillomat
