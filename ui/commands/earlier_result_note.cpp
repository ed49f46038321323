#include "ui/commands/earlier_result_note.h"

#include <string_view>

#include "ui/text/qt_text.h"
#include "ui/text/wording.h"

namespace quillomat {

namespace {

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
    const QString from
        = QStringLiteral("From %1.")
              .arg(withUnit(typedInSentence(read.text, conventions), toQString(row.inputUnit)));
    if (holdsOnlyBlanks(now)) {
        return from + QStringLiteral(" The input is now empty.");
    }
    const Outcome outcome = convertedFrom(row, now, conventions);
    const QString reads
        = from + QStringLiteral(" The input now reads ") + typedInSentence(inputNow, conventions);
    if (outcome.error == 0) {
        // The same number gives the same results, whichever way it is written.
        return outcome.value == read.value
            ? QString()
            : reads + QStringLiteral(": click %1 to update.").arg(QLatin1String(kConvertCaption));
    }
    if (outcome.error == ConversionError::TypeMismatch) {
        return reads + QStringLiteral(", which is %1.").arg(QLatin1String(kNotANumber));
    }
    const ConversionOutput* output = outcome.overflowed;
    if (output == nullptr) {
        return reads + QStringLiteral(", which is %1.").arg(QLatin1String(kBeyondLargestNumber));
    }
    return reads
        + QStringLiteral(", whose result in the %1 field would be %2.")
              .arg(outputInSentence(*output), QLatin1String(kBeyondLargestNumber));
}

} // namespace quillomat
