#include "ui/clickable_picture.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace quillomat {

namespace {

QString doubleSizeTwin(const QString& resource)
{
    const QFileInfo info(resource);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

} // namespace

ClickablePicture::ClickablePicture(const QString& resource, QWidget* parent)
    : QLabel(parent)
{
    for (const QString& file : {resource, doubleSizeTwin(resource)}) {
        if (QFileInfo::exists(file)) {
            m_picture.addFile(file);
        }
    }
}

void ClickablePicture::paintEvent(QPaintEvent*)
{
    // QIcon picks the file that matches the screen's pixel ratio and scales it smoothly between.
    QPainter painter(this);
    m_picture.paint(&painter, rect());
}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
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
