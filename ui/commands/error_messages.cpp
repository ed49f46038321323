// The texts of the message boxes.
#include "ui/commands/error_messages.h"

#include <string>

#include "ui/commands/web_links.h"
#include "ui/identity/release_text.h"
#include "ui/text/drawn_characters.h"
#include "ui/text/qt_text.h"
#include "ui/text/visible_text.h"
#include "ui/text/wording.h"

namespace quillomat {

namespace {

// conversionErrorText searches the finished message for this same quote, so both have to build it
// here.
QString quoted(std::string_view text, const NumberConventions& conventions)
{
    return quotedTyped(toQString(text), conventions);
}

} // namespace

QString conversionErrorHead(const ConversionError& error)
{
    return toQString(error.what());
}

QString messageTitle()
{
    return QStringLiteral(QUILLOMAT_PRODUCT_NAME);
}

namespace {

// The message without the sentence that says what its spellings mean.
QString conversionErrorSentences(const ConversionError& error, const FailedConversion& failure,
    const NumberConventions& conventions, const QString& numberExample)
{
    const QString field = inputInSentence(failure.row);
    QString head = conversionErrorHead(error);
    switch (error.number()) {
    case ConversionError::TypeMismatch:
        if (holdsOnlyBlanks(failure.inputText)) {
            return QStringLiteral("%1 The %2 field is empty: type a number into it.").arg(head, field);
        }
        // One arg call fills all the places in a single pass, so a "%3" that the user typed into
        // the field stays as typed; chained calls would replace it.
        return QStringLiteral("%1 %2 in the %3 field is %4.")
                   .arg(head, quoted(failure.inputText, conventions), field, QLatin1String(kNotANumber))
            + (numberExample.isEmpty() ? QString()
                                       : QStringLiteral(" This desktop writes numbers like %1.")
                                             .arg(withUndrawnSpelled(numberExample, windowFontsDraw)));
    case ConversionError::Overflow: {
        // Without a field the input itself is too large, as 1e309 is. With one, the input was
        // readable and a result overflowed: 1E306 km2 is about 2.47E308 acres, above the largest
        // double of about 1.8E308.
        if (!error.field()) {
            return QStringLiteral("%1 %2 in the %3 field is %4.")
                .arg(
                    head, quoted(failure.inputText, conventions), field, QLatin1String(kBeyondLargestNumber));
        }
        // Null when the carried field is no output of this row; the message then names no field.
        const ConversionOutput* overflowed = outputForField(failure.row, *error.field());
        if (overflowed != nullptr) {
            return QStringLiteral("%1 The result in the %2 field, from %3 in the %4 field, is %5.")
                .arg(head, outputInSentence(*overflowed), quoted(failure.inputText, conventions), field,
                    QLatin1String(kBeyondLargestNumber));
        }
        return QStringLiteral("%1 The result is %2.").arg(head, QLatin1String(kBeyondLargestNumber));
    }
    default:
        return head;
    }
}

} // namespace

QString conversionErrorText(const ConversionError& error, const FailedConversion& failure,
    const NumberConventions& conventions, const QString& numberExample)
{
    const QString text = conversionErrorSentences(error, failure, conventions, numberExample);
    // What a spelled character of the quote or the example stands for, said once at the end: of those
    // the message shows.
    std::u32string spelled;
    // The empty-field message, for one, leaves out the quote, and explaining a spelling that the
    // reader cannot see would confuse.
    if (text.contains(quoted(failure.inputText, conventions))) {
        spelled += spelledInQuotedTyped(toQString(failure.inputText), conventions);
    }
    if (!numberExample.isEmpty() && text.contains(withUndrawnSpelled(numberExample, windowFontsDraw))) {
        spelled += spelledUndrawn(numberExample, windowFontsDraw);
    }
    // Quote and example are gathered into one string first, so that a single explanation covers
    // both.
    const QString explanation = spellingExplanation(spelled);
    return explanation.isEmpty() ? text : text + QLatin1Char(' ') + explanation;
}

QString linkErrorText(const LinkError& error)
{
    const QUrl& address = error.address();
    return toQString(error.what())
        + QStringLiteral(" The system could not open this address:\n")
        // Blanks stay encoded: the address is one word, copied as one.
        + address.toDisplayString(QUrl::PrettyDecoded | QUrl::EncodeSpaces);
}

QString fatalErrorText(std::string_view what)
{
    // runGuarded passes an empty text for a thrown object that is not a std::exception.
    const QString reason = what.empty() ? QStringLiteral("an unknown failure") : toQString(what);
    // The product name is joined into the pattern at compile time, so QUILLOMAT_PRODUCT_NAME has
    // to be a string literal; reason goes in last, and a percent sign in it is left alone.
    return QStringLiteral("Unexpected error: %1. " QUILLOMAT_PRODUCT_NAME " cannot go on and will close now.")
        .arg(reason);
}

} // namespace quillomat
