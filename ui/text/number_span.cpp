/*
 * Finds the number at a text position by growing a run of number characters both ways from it,
 * then trimming separators and blanks off its ends. NumberCharacters holds the conventions'
 * symbols and decides both what may join a run and what may not end it.
 */
#include "ui/text/number_span.h"

#include "ui/text/qt_text.h"

namespace quillomat {

namespace {

class NumberCharacters {
public:
    explicit NumberCharacters(const NumberConventions& conventions)
    {
        for (const std::string& symbol : {conventions.decimalSeparator, conventions.groupSeparator,
                 conventions.negativeSign, conventions.positiveSign, conventions.exponentSymbol}) {
            m_symbols += toQString(symbol);
        }
        m_symbols += QStringLiteral("+-eE.");
        m_group = toQString(conventions.groupSeparator);
    }

    [[nodiscard]] bool isNumberCharacter(QChar character) const
    {
        // A blank joins only as a group separator, so one inside another symbol cannot bridge two
        // numbers.
        return character.isDigit() || (!character.isSpace() && m_symbols.contains(character))
            || (character.isSpace() && m_group.contains(character));
    }

    // What a number never begins or ends with.
    [[nodiscard]] bool isEdgeOnly(QChar character) const
    {
        return character.isSpace() || m_group.contains(character);
    }

private:
    QString m_symbols;
    QString m_group;
};

} // namespace

TextSpan numberAround(const QString& text, qsizetype position, const NumberConventions& conventions)
{
    const NumberCharacters number(conventions);
    const auto isNumber = [&](qsizetype index) {
        return index >= 0 && index < text.size() && number.isNumberCharacter(text.at(index));
    };
    qsizetype at = position;
    // A position just past a number still finds it: in "12 bbl", position 2 is the blank, so the
    // run grows from index 1.
    if (!isNumber(at)) {
        at = position - 1;
    }
    if (!isNumber(at)) {
        return {};
    }
    qsizetype start = at;
    while (isNumber(start - 1)) {
        --start;
    }
    qsizetype end = at + 1;
    while (isNumber(end)) {
        ++end;
    }
    // "1,234," under en_US trims to length 5; a run of separators alone trims to length 0.
    while (start < end && number.isEdgeOnly(text.at(start))) {
        ++start;
    }
    while (end > start && number.isEdgeOnly(text.at(end - 1))) {
        --end;
    }
    return {start, end - start};
}

} // namespace quillomat
