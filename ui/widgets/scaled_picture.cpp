/*
 * Picks, reads and scales a picture for a widget, then keeps the pixmap for later paints. paint()
 * goes through shownOn(), which does the work again only when the widget's size in device pixels
 * changes.
 */
#include "ui/widgets/scaled_picture.h"

#include <utility>

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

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
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    // Guessing the format would load and ask every image plug-in first.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

ScaledPicture::ScaledPicture(QString resource)
    : m_resource(std::move(resource))
{
}

const QPixmap& ScaledPicture::shownOn(const QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    const QSize device = (QSizeF(widget.size()) * ratio).toSize();
    if (device == m_readFor) {
        return m_shown;
    }
    // Above 1x the twin, scaled down where the screen's ratio lies between; never scaled up.
    QImage image;
    if (ratio > 1) {
        image = readPicture(doubleSizeTwin(m_resource));
    }
    // Reached at 1x, and also above it when the twin is missing or unreadable.
    if (image.isNull()) {
        image = readPicture(m_resource);
    }
    if (!image.isNull() && !device.isEmpty()
        && (image.width() > device.width() || image.height() > device.height())) {
        // A 200 by 100 image for a 150 by 150 area becomes 150 by 75.
        image = image.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_shown = QPixmap::fromImage(std::move(image));
    // Makes 300 device pixels at ratio 2 draw as 150 logical ones.
    m_shown.setDevicePixelRatio(ratio);
    // Set after a failed read too, so a missing file is not tried again at every paint.
    m_readFor = device;
    return m_shown;
}

void ScaledPicture::paint(QPainter& painter, const QWidget& widget)
{
    const QPixmap& picture = shownOn(widget);
    if (picture.isNull()) {
        return;
    }
    const QSizeF logical = picture.deviceIndependentSize();
    const QPointF corner((widget.width() - logical.width()) / 2, (widget.height() - logical.height()) / 2);
    painter.drawPixmap(corner, picture);
}

} // namespace quillomat
