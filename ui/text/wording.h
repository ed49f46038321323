// The words that more than one message, tooltip or announcement says, each typed once here, and the
// one way they all quote what a user typed (what a quote spells out is visible_text.h's rule).
#pragma once

#include <string>

#include <QChar>
#include <QString>

#include "core/conversions.h"
#include "core/number_text.h"

namespace quillomat {

// Ends a text cut short: a long quote, an input's start at rest, a long result in a tooltip, the
// middle of the callout's long value.
inline constexpr QChar kEllipsis{u'\u2026'};

// The Convert buttons' caption, which their accessible names and the advice to convert say too.
inline constexpr char kConvertCaption[] = "Convert";

inline constexpr char kBeyondLargestNumber[] = "beyond the largest number the calculator can hold";
inline constexpr char kNotANumber[] = "not a number";

// How the window names a row's elements, each form by its one function. For assistive tools, as a
// list of what the element is: "Volume, bbl, input", "Volume, bbl, Convert", "Volume, bbl to cu.m"
// (the input's unit tells apart the rows that give the same unit).
[[nodiscard]] QString inputAccessibleName(const ConversionRow& row);
[[nodiscard]] QString convertAccessibleName(const ConversionRow& row);
[[nodiscard]] QString outputAccessibleName(const ConversionRow& row, const ConversionOutput& output);

// In a message's sentence ("in the Volume bbl field"): an input by its unit, with its group where
// another row's input has the same unit ("bbl", "Volume bbl"); an output of the row the message
// names by its unit alone ("acre").
[[nodiscard]] QString inputInSentence(const ConversionRow& row);
[[nodiscard]] QString outputInSentence(const ConversionOutput& output);

// What a user typed, as every message and tooltip quotes it: quotedForMessage (visible_text.h) with
// the window's fonts, the desktop's own signs of conventions shown as typed. Needs a
// QGuiApplication.
[[nodiscard]] QString quotedTyped(const QString& typed, const NumberConventions& conventions);

// The characters that quotedTyped(typed, conventions) spells out, in their order.
[[nodiscard]] std::u32string spelledInQuotedTyped(const QString& typed, const NumberConventions& conventions);

// typed as a sentence names it: itself where its quote shows it unchanged and it is one word without
// blanks or quotes ("250", "abc"), else its quote ("\"1 2\"", "\"12<CR><LF>\"").
[[nodiscard]] QString typedInSentence(const QString& typed, const NumberConventions& conventions);

// "1.59 cu.m"; the value alone where unit is empty.
[[nodiscard]] QString withUnit(const QString& value, const QString& unit);

// "100,000 characters", grouped as English writes it, like the rest of the window's words.
[[nodiscard]] QString characterCountText(qsizetype count);

} // namespace quillomat
