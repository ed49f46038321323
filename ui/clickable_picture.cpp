/*
 * Picks, scales and keeps the pixmap for the widget's current size in device pixels, and turns
 * mouse events into clicks. Painting and hasPicture() both go through shown(), which reads a file
 * again only when that size changes. A press sets a flag that the next release consumes.
 */
#include "ui/clickable_picture.h"

#include <utility>

#include <QFileInfo>
#include <QImageReader>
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

QImage readPicture(const QString& resource)
{
    QImageReader reader(resource, "png");
    // Guessing the format would load and ask every image plug-in first.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

ClickablePicture::ClickablePicture(QString resource, QWidget* parent)
    : QLabel(parent)
    , m_resource(std::move(resource))
{
}

const QPixmap& ClickablePicture::shown() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    // A failed read is remembered too, so a missing file is not tried again at every paint.
    if (device == m_readFor) {
        return m_shown;
    }
    // Above 1x the twin, scaled down where the screen's ratio lies between; never scaled up.
    QImage image;
    if (ratio > 1) {
        image = readPicture(doubleSizeTwin(m_resource));
    }
    // Reached at 1x, and above it when the twin is missing or unreadable.
    if (image.isNull()) {
        image = readPicture(m_resource);
    }
    if (!image.isNull() && !device.isEmpty()
        && (image.width() > device.width() || image.height() > device.height())) {
        image = image.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_shown = QPixmap::fromImage(std::move(image));
    // At ratio 1.5 a pixmap 150 pixels wide then counts as 100 wide in the widget's coordinates,
    // which paintEvent() centres by.
    m_shown.setDevicePixelRatio(ratio);
    m_readFor = device;
    return m_shown;
}

void ClickablePicture::paintEvent(QPaintEvent* /*event*/)
{
    const QPixmap& picture = shown();
    if (picture.isNull()) {
        return;
    }
    // Centred, as the scaling keeps the picture's proportions.
    const QSizeF logical = picture.deviceIndependentSize();
    const QPointF corner((width() - logical.width()) / 2, (height() - logical.height()) / 2);
    QPainter painter(this);
    painter.drawPixmap(corner, picture);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button clears the flag, so a left press followed by a right one gives no
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, when the flag is already reset for the next press.
    if (click) {
        emit clicked();
    }
}

} // namespace quillomat
