#include "ui/widgets/result_field.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include "core/shortened_number.h"
#include "ui/qt_text.h"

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
    QString whole = text();
    if (isEditing() || whole.isEmpty()) {
        return whole;
    }
    const QFontMetricsF metrics(font(), this);
    const qreal width = lineArea().width();
    // As QLineEdit decides whether a text needs scrolling: its advance and one pixel for the cursor;
    // the ink too, where a glyph reaches past its advance.
    const auto fits = [&](std::string_view candidate) {
        if (static_cast<qreal>(candidate.size()) > 4 * width) {
            return false; // no character of a number is a quarter of a pixel wide
        }
        const QString shown = toQString(candidate);
        const qreal advance = std::max(metrics.horizontalAdvance(shown), metrics.boundingRect(shown).right());
        return qRound(advance) + 1 <= width;
    };
    const QByteArray utf8 = whole.toUtf8();
    const std::string shown = fitDisplayNumber(std::string_view(utf8.constData(), utf8.size()), fits);
    return shown == std::string_view(utf8.constData(), utf8.size()) ? whole : QString::fromStdString(shown);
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
            result = result.left(kMaxToolTipResult - 1) + QChar(0x2026);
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
        description = toolTip().isEmpty() ? earlierNote() : earlierNote() + QLatin1Char('\n') + toolTip();
    }
    setAccessibleDescription(description);
    setDimmed(earlier);
}

void ResultField::setDimmed(bool dimmed)
{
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
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (m_earlierColor.isValid()) {
            earlier.setColor(group, QPalette::Text, m_earlierColor);
        }
    }
    setPalette(earlier);
}

bool ResultField::isWholeSelected() const
{
    return hasSelectedText() && selectionStart() == 0 && selectionLength() == text().size();
}

void ResultField::copySelection()
{
    if (!isWholeSelected()) {
        TextField::copySelection();
        return;
    }
    const QByteArray utf8 = text().toUtf8();
    QGuiApplication::clipboard()->setText(
        toQString(withoutSignBlank(std::string_view(utf8.constData(), utf8.size()))));
}

bool ResultField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = shownToolTip();
        if (tip != toolTip()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
            return true;
        }
    }
    return TextField::event(event);
}

void ResultField::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        TextField::paintEvent(event);
        return;
    }
    // The frame and background as QLineEdit draws them, then the shortened form where its text
    // would stand: at the line's left, on the font's baseline.
    QPainter painter(this);
    drawPanel(painter);
    const QRect line = lineArea();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(line.left(), line.top() + QFontMetricsF(font(), this).ascent()), shown);
}

} // namespace quillomat
