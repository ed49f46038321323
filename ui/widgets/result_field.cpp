#include "ui/widgets/result_field.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "core/shortened_number.h"
#include "ui/qt_text.h"

namespace quillomat {

namespace {

// QLineEdit's own margins between its contents rectangle and its line of text.
constexpr int kLineHorizontalMargin = 2;
// A text typed into an output field can be any length; the tooltip quotes its start.
constexpr qsizetype kMaxToolTipResult = 100;

} // namespace

ResultField::ResultField(QWidget* parent)
    : TextField(parent)
{
}

QRect ResultField::contentsArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

QRect ResultField::lineArea() const
{
    const QRect contents = contentsArea();
    const QFontMetrics metrics = fontMetrics();
    // As QLineEdit centres its line: the font's height, or the text's where that is taller.
    const int lineHeight = std::max(metrics.height(), metrics.boundingRect(text()).height());
    const int top = contents.y() + (contents.height() - lineHeight + 1) / 2;
    return {
        contents.x() + kLineHorizontalMargin, top, contents.width() - 2 * kLineHorizontalMargin, lineHeight};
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
    if (!isShortened()) {
        return toolTip();
    }
    QString result = text().trimmed();
    if (result.size() > kMaxToolTipResult) {
        result = result.left(kMaxToolTipResult - 1) + QChar(0x2026);
    }
    return toolTip().isEmpty() ? result : result + QLatin1Char('\n') + toolTip();
}

bool ResultField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && isShortened()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownToolTip(), this);
        return true;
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
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = lineArea();
    painter.setClipRect(contentsArea());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(line.left(), line.top() + QFontMetricsF(font(), this).ascent()), shown);
}

} // namespace quillomat
