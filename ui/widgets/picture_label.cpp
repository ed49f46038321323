/*
 * Hands all painting to ScaledPicture and never calls QLabel's paint, so the label needs no pixmap
 * of its own.
 */
#include "ui/widgets/picture_label.h"

#include <utility>

#include <QPainter>

namespace quillomat {

PictureLabel::PictureLabel(QString resource, QWidget* parent)
    : QLabel(parent)
    , m_picture(std::move(resource))
{
}

void PictureLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    m_picture.paint(painter, *this);
}

} // namespace quillomat
