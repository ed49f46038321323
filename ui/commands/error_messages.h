// The texts of the message boxes: a conversion that fails, a link that cannot be opened, and the
// unexpected failure that ends the program. Each names its error number and says what went wrong.
#pragma once

#include <string_view>

#include <QString>
#include <QUrl>

#include "core/conversions.h"
#include "core/number_text.h"

namespace quillomat {

// The title of every message box.
QString messageTitle();

// "Error 13: type mismatch."
QString conversionErrorHead(const ConversionError& error);

// Where a conversion failed: reading the input text, or computing an output from the number read.
enum class FailedStep { Reading, Computing };

// What the message about a failed conversion names.
struct FailedConversion {
    const ConversionRow& row;
    FailedStep step = FailedStep::Reading;
    std::string_view inputText; // what the row's input field held, UTF-8
    const ConversionOutput* overflowed = nullptr; // the output whose result is beyond a double
};

// "Error 13: type mismatch. "abc" in the Volume bbl field is not a number. This desktop writes
// numbers like 1,234.5." A field is named by its unit, and by its group too where another row's
// input has the same unit. The quote shows the text as typed (visible_text.h), the locale's own
// signs of conventions as themselves. numberExample is how the desktop writes 1234.5 (empty leaves
// that sentence out). A message that spells a character out in the quote or the example ends by
// saying once what the spelling means: "(<U+200B> is a character that shows nothing.)".
QString conversionErrorText(const ConversionError& error, const FailedConversion& failure,
    const NumberConventions& conventions, const QString& numberExample = {});

// Error 53: the address could not be handed to a browser or mail program. The address stands on a
// line of its own, so that nothing is glued to it when it is selected and copied.
QString linkErrorText(int number, const QUrl& address);

// A failure that no command expects; the program closes after showing it.
QString fatalErrorText(std::string_view what);

} // namespace quillomat
