#include "ui/widgets/group_frame.h"

#include <QPainter>

namespace quillomat {

namespace {

constexpr int kCaptionIndent = 8; // from the frame's left edge to the caption's gap
constexpr int kCaptionGap = 2; // blank either side of the caption
constexpr qreal kCornerRadius = 3;

} // namespace

GroupFrame::GroupFrame(const QString& caption, const QColor& captionColor, QWidget* parent)
    : QGroupBox(caption, parent)
    , m_captionColor(captionColor)
{
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int captionMiddle = metrics.height() / 2;

    // Half-pixel offsets keep the one-pixel line sharp.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, captionMiddle + 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);

    const QRect caption(
        kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionGap, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(m_captionColor);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace quillomat
