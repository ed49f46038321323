#include "ui/commands/earlier_result_note.h"

#include <algorithm>
#include <string_view>

#include "ui/qt_text.h"
#include "ui/text/drawn_characters.h"
#include "ui/text/visible_text.h"

namespace quillomat {

namespace {

constexpr char kBeyond[] = "beyond the largest number the calculator can hold";

// As typed where it reads plainly ("250", "abc"); in quotes, as a message quotes it, where it holds
// blanks, quotes or characters that must be spelled out, or is cut ("\"1 2\"", "\"12<CR><LF>\"").
QString quoted(const QString& text)
{
    QString shown = quotedForMessage(text, {}, windowFontsDraw);
    const bool plain = shown.size() == text.size() + 2 && shown.sliced(1, text.size()) == text
        && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == u'"'; });
    return plain ? text : shown;
}

// What a Convert of the row would make of the text: the number it reads, and where it would fail,
// the error number and the output whose result would be beyond a double.
struct Outcome {
    double value = 0.0;
    int error = 0;
    const ConversionOutput* overflowed = nullptr;
};

Outcome convertedFrom(const ConversionRow& row, std::string_view text, const NumberConventions& conventions)
{
    const NumberReading reading = readNumber(text, conventions);
    if (reading.error != 0) {
        return {0.0, reading.error, nullptr};
    }
    const ConversionOutput* overflowed = overflowingOutput(row, reading.value);
    return {reading.value, overflowed != nullptr ? ConversionError::Overflow : 0, overflowed};
}

} // namespace

QString earlierResultNote(const ConversionRow& row, const ConvertedInput& read, const QString& inputNow,
    const NumberConventions& conventions)
{
    const QByteArray utf8 = inputNow.toUtf8();
    const std::string_view now(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const QString from = QStringLiteral("From %1 %2.").arg(quoted(read.text), toQString(row.inputUnit));
    if (holdsOnlyBlanks(now)) {
        return from + QStringLiteral(" The input is now empty.");
    }
    const Outcome outcome = convertedFrom(row, now, conventions);
    const QString reads = from + QStringLiteral(" The input now reads ") + quoted(inputNow);
    if (outcome.error == 0) {
        // The same number gives the same results, whichever way it is written.
        return outcome.value == read.value ? QString() : reads + QStringLiteral(": click Convert to update.");
    }
    if (outcome.error == ConversionError::TypeMismatch) {
        return reads + QStringLiteral(", which is not a number.");
    }
    const ConversionOutput* output = outcome.overflowed;
    if (output == nullptr) {
        return reads + QStringLiteral(", which is ") + QLatin1String(kBeyond) + QLatin1Char('.');
    }
    return reads + QStringLiteral(", whose result in the %1 field would be ").arg(toQString(output->unit))
        + QLatin1String(kBeyond) + QLatin1Char('.');
}

} // namespace quillomat
