// The texts of the message boxes: a conversion that fails, a link that cannot be opened, and the
// unexpected failure that ends the program. Each names its error number and says what went wrong.
#pragma once

#include <string_view>

#include <QString>
#include <QUrl>

#include "core/number_text.h"

namespace quillomat {

// The title of every message box.
QString messageTitle();

// "Error 13: type mismatch."
QString conversionErrorHead(const ConversionError& error);

// Where a conversion failed: reading the input text, or computing an output from the number read.
enum class FailedStep { Reading, Computing };

// "Error 13: type mismatch. "abc" in the bbl field is not a number. This desktop writes numbers like
// 1,234.5." inputUnit is the row's input caption, inputText what its input field held (UTF-8) and
// numberExample how the desktop writes 1234.5 (empty leaves the last sentence out).
QString conversionErrorText(const ConversionError& error, FailedStep step, std::string_view inputUnit,
    std::string_view inputText, const QString& numberExample = {});

// Error 53: the address could not be handed to a browser or mail program.
QString linkErrorText(int number, const QUrl& address);

// A failure that no command expects; the program closes after showing it.
QString fatalErrorText(std::string_view what);

} // namespace quillomat
