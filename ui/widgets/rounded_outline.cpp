#include "ui/widgets/rounded_outline.h"

#include <algorithm>

#include <QPainter>

namespace quillomat {

RoundedOutline::RoundedOutline(const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void RoundedOutline::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, 1));
    painter.setBrush(Qt::NoBrush);
    // The pen's centre runs half a pixel inside the edge, so the one-pixel line stays sharp.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(outline.width(), outline.height()) / 8;
    painter.drawRoundedRect(outline, radius, radius);
}

} // namespace quillomat
