#include "ui/widgets/result_field.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

#include "core/shortened_number.h"
#include "ui/text/qt_text.h"
#include "ui/text/wording.h"
#include "ui/widgets/line_fit.h"

namespace quillomat {

namespace {

// A text typed into an output field can be any length; the tooltip quotes its start.
constexpr qsizetype kMaxToolTipResult = 100;

} // namespace

ResultField::ResultField(QWidget* parent)
    : TextField(parent)
{
}

QString ResultField::shownText() const
{
    return isEditing() ? text() : restText();
}

QString ResultField::restText() const
{
    QString whole = text();
    if (whole.isEmpty()) {
        return whole;
    }
    const QFontMetricsF metrics(font(), this);
    const int width = lineArea().width();
    const auto fits
        = [&](std::string_view candidate) { return fitsLine(toQString(candidate), metrics, width); };
    const QByteArray utf8 = whole.toUtf8();
    const std::string shown = fitDisplayNumber(std::string_view(utf8.constData(), utf8.size()), fits);
    // Text that is no number in display form shows from its start, as in an input field.
    return shown == std::string_view(utf8.constData(), utf8.size()) ? TextField::restText()
                                                                    : toQString(shown);
}

QString ResultField::shownToolTip() const
{
    QStringList lines;
    if (isEarlier()) {
        lines.append(earlierNote());
    }
    if (isShortened()) {
        QString result = text().trimmed();
        if (result.size() > kMaxToolTipResult) {
            result = result.left(kMaxToolTipResult - 1) + kEllipsis;
        }
        lines.append(result);
    }
    if (lines.isEmpty()) {
        return toolTip();
    }
    if (!toolTip().isEmpty()) {
        lines.append(toolTip());
    }
    const QString tip = lines.join(QLatin1Char('\n'));
    // A tooltip whose first line looks like markup is drawn as rich text: a typed "<b>" stays text.
    return Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip;
}

void ResultField::setEarlierNote(const QString& note)
{
    if (note == m_earlierNote) {
        return;
    }
    m_earlierNote = note;
    showWhetherEarlier();
}

void ResultField::setEarlierColor(const QColor& color)
{
    m_earlierColor = color;
    // setDimmed() does nothing when the state is unchanged, so switching off and on is what
    // rebuilds the grey palette from the saved one with the new colour.
    if (m_dimmed) {
        setDimmed(false);
        setDimmed(true);
    }
}

void ResultField::showWhetherEarlier()
{
    const bool earlier = isEarlier();
    // Without a description of its own, a widget is described by its tooltip: the formula.
    QString description;
    if (earlier) {
        // Composed from the tooltip as it stands at this call, so the tooltip needs to be set
        // before the note.
        description = toolTip().isEmpty() ? earlierNote() : earlierNote() + QLatin1Char('\n') + toolTip();
    }
    setAccessibleDescription(description);
    setDimmed(earlier);
}

void ResultField::setDimmed(bool dimmed)
{
    // Dimming twice would save the grey palette as the one to go back to and lose the original
    // colours.
    if (dimmed == m_dimmed) {
        return;
    }
    m_dimmed = dimmed;
    if (!dimmed) {
        setPalette(m_currentPalette);
        return;
    }
    m_currentPalette = palette();
    QPalette earlier = m_currentPalette;
    // The disabled group keeps its own text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (m_earlierColor.isValid()) {
            earlier.setColor(group, QPalette::Text, m_earlierColor);
        }
    }
    setPalette(earlier);
}

bool ResultField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = shownToolTip();
        // Only a tip that differs from the widget's own is shown here; otherwise the base class
        // handles the event.
        if (tip != toolTip()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
            return true;
        }
    }
    return TextField::event(event);
}

} // namespace quillomat
