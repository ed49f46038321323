#include "ui/widgets/value_callout.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

#include "ui/text/character_count.h"
#include "ui/text/wording.h"
#include "ui/widgets/line_fit.h"

namespace quillomat {

namespace {

constexpr int kMaxLines = 3;
// The characters kept at either end of a text too long for the callout's lines.
constexpr qsizetype kKeptAtEachEnd = 7;
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

// The first or last count characters of text, never half of a surrogate pair.
QString startOf(const QString& text, qsizetype count)
{
    // Lengths are in UTF-16 units. A pair in units 7 and 8 makes a count of 7 return 8; endOf
    // likewise moves its cut back by one.
    qsizetype end = std::min(count, text.size());
    if (end > 0 && end < text.size() && text.at(end).isLowSurrogate()) {
        ++end;
    }
    return text.left(end);
}

QString endOf(const QString& text, qsizetype count)
{
    qsizetype start = std::max<qsizetype>(text.size() - count, 0);
    if (start > 0 && text.at(start).isLowSurrogate()) {
        --start;
    }
    return text.mid(start);
}

} // namespace

ValueCallout::ValueCallout(QWidget& field)
    : QWidget(field.window())
    , m_field(field)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    // The box reads what the field holds, which tells assistive tools itself.
    setAccessibleName(QString());
    hide();
}

int ValueCallout::frameWidth() const
{
    return style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) + 1;
}

QRect ValueCallout::allowedArea() const
{
    const QWidget& window = *m_field.window();
    const QRect inWindow = window.rect();
    // A Wayland window is never told where it stands, and reports a place of its own invention.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return inWindow;
    }
    const QPoint fieldCentre = m_field.mapToGlobal(m_field.rect().center());
    const QScreen* screen = QGuiApplication::screenAt(fieldCentre);
    if (screen == nullptr) {
        screen = window.screen();
    }
    const QRect shown = inWindow & screen->availableGeometry().translated(-window.mapToGlobal(QPoint(0, 0)));
    return shown.isEmpty() ? inWindow : shown;
}

int ValueCallout::textWidth() const
{
    return std::max(allowedArea().width() - 2 * frameWidth(), 1);
}

QRect ValueCallout::textBounds(int width) const
{
    return QFontMetrics(font(), this).boundingRect(QRect(0, 0, width, 1 << 20), kWrapFlags, m_text);
}

QSize ValueCallout::sizeHint() const
{
    const QRect bounds = textBounds(textWidth());
    const int frame = frameWidth();
    return {bounds.width() + 2 * frame, bounds.height() + 2 * frame};
}

void ValueCallout::showValue(const QString& text, const QString& unit)
{
    setFont(m_field.font());
    setPalette(QToolTip::palette());
    const QString value = withUnit(text, unit);
    const QFontMetrics metrics(font(), this);
    // Measured only where it might fit in the lines.
    const bool fits = value.size() <= kMostCharactersPerPixel * kMaxLines * textWidth()
        && textBounds(textWidth()).height() <= kMaxLines * metrics.lineSpacing();
    if (fits) {
        m_text = value;
    } else {
        m_text = withUnit(startOf(text, kKeptAtEachEnd) + kEllipsis + endOf(text, kKeptAtEachEnd), unit)
            + QStringLiteral(", ") + characterCountText(characterCount(text));
    }
    place();
    show();
    update();
}

void ValueCallout::place()
{
    const QSize size = sizeHint();
    const QRect area = allowedArea();
    QWidget& window = *m_field.window();
    const QPoint fieldTop = m_field.mapTo(&window, QPoint(0, 0));
    QPoint at(fieldTop.x(), fieldTop.y() + m_field.height());
    if (at.y() + size.height() > area.bottom() + 1) {
        at.setY(fieldTop.y() - size.height());
    }
    at.setX(std::max(std::min(at.x(), area.right() + 1 - size.width()), area.left()));
    setGeometry(QRect(at, size));
    // Above the rows, and above anything the window has made since.
    raise();
}

void ValueCallout::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    painter.setPen(palette().color(QPalette::ToolTipText));
    const int margin = frameWidth();
    painter.drawText(rect().marginsRemoved(QMargins(margin, margin, margin, margin)), kWrapFlags, m_text);
}

} // namespace quillomat
