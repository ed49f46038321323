/*
 * Turns a press and the release that follows it into one clicked signal, with m_pressed carrying
 * the state between the two handlers.
 */
#include "ui/widgets/clickable_picture.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

namespace quillomat {

ClickablePicture::ClickablePicture(QString resource, QWidget* parent)
    : QLabel(parent)
    , m_picture(std::move(resource))
{
}

void ClickablePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    m_picture.paint(painter, *this);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left is held sets this to false, which cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

} // namespace quillomat
