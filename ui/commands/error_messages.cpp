// The texts of the message boxes.
#include "ui/commands/error_messages.h"
#include "ui/commands/visible_text.h"
#include "ui/qt_text.h"

namespace quillomat {

namespace {

// A pasted paragraph would make the box as wide as the screen; the start is enough to recognise it.
constexpr qsizetype kMaxQuotedLength = 40;

QString quoted(std::string_view text)
{
    QString shown = toQString(text);
    if (shown.size() > kMaxQuotedLength) {
        qsizetype cut = kMaxQuotedLength - 1;
        if (shown.at(cut - 1).isHighSurrogate()) {
            --cut; // never split a character outside the basic plane
        }
        shown = shown.left(cut) + QChar(0x2026);
    }
    return QLatin1Char('"') + withVisibleControls(shown) + QLatin1Char('"');
}

} // namespace

QString conversionErrorHead(const ConversionError& error)
{
    return QStringLiteral("Error %1: %2.")
        .arg(error.number())
        .arg(QString::fromStdString(error.description()));
}

QString messageTitle()
{
    return QStringLiteral("Quillomat");
}

QString conversionErrorText(const ConversionError& error, FailedStep step, std::string_view inputUnit,
    std::string_view inputText, const QString& numberExample)
{
    const QString unit = toQString(inputUnit);
    QString head = conversionErrorHead(error);
    switch (error.number()) {
    case ConversionError::TypeMismatch:
        if (toQString(inputText).trimmed().isEmpty()) {
            return QStringLiteral("%1 The %2 field is empty: type a number into it.").arg(head, unit);
        }
        return QStringLiteral("%1 %2 in the %3 field is not a number.").arg(head, quoted(inputText), unit)
            + (numberExample.isEmpty()
                    ? QString()
                    : QStringLiteral(" This desktop writes numbers like %1.").arg(numberExample));
    case ConversionError::Overflow:
        if (step == FailedStep::Reading) {
            return QStringLiteral(
                "%1 %2 in the %3 field is beyond the largest number the calculator can hold.")
                .arg(head, quoted(inputText), unit);
        }
        return QStringLiteral("%1 The result is beyond the largest number the calculator can hold.")
            .arg(head);
    default:
        return head;
    }
}

QString linkErrorText(int number, const QUrl& address)
{
    return QStringLiteral("Error %1: the link cannot be opened. The system could not open %2.")
        .arg(number)
        .arg(address.toDisplayString());
}

QString fatalErrorText(std::string_view what)
{
    const QString reason = what.empty() ? QStringLiteral("an unknown failure") : toQString(what);
    return QStringLiteral("Unexpected error: %1. Quillomat cannot go on and will close now.").arg(reason);
}

} // namespace quillomat
