// The texts of the message boxes: a conversion that fails, a link that cannot be opened, and the
// unexpected failure that ends the program. Each names its error number and says what went wrong.
#pragma once

#include <string_view>

#include <QString>

#include "core/conversions.h"
#include "core/number_text.h"

namespace quillomat {

class LinkError;

// The title of every message box.
QString messageTitle();

// The error's heading, which every message of it begins with.
QString conversionErrorHead(const ConversionError& error);

// What the message about a failed conversion names: the row, and what its input field held.
struct FailedConversion {
    const ConversionRow& row;
    std::string_view inputText; // UTF-8
};

// "Error 13: type mismatch. "abc" in the Volume bbl field is not a number. This desktop writes
// numbers like 1,234.5." A field is named by its unit, and by its group too where another row's
// input has the same unit. A field that holds only the blanks a number may carry is called empty.
// An overflow names the output the error carries ("The result in the acre field, from "1E306" in
// the km2 field, ..."), or the input where it carries none. The quote shows the text as typed
// (text/visible_text.h), the locale's own signs of conventions as themselves. numberExample is how the
// desktop writes 1234.5 (empty leaves that sentence out). A message that spells a character out in
// the quote or the example ends by saying once what the spelling means: "(<U+200B> is a character
// that shows nothing.)".
QString conversionErrorText(const ConversionError& error, const FailedConversion& failure,
    const NumberConventions& conventions, const QString& numberExample = {});

// Error 53: the address could not be handed to a browser or mail program. The address stands on a
// line of its own, so that nothing is glued to it when it is selected and copied.
QString linkErrorText(const LinkError& error);

// A failure that no command expects; the program closes after showing it.
QString fatalErrorText(std::string_view what);

} // namespace quillomat
