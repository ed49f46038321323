// One of our PNG pictures drawn at a widget's size, from the 1x file or its "@2x" twin,
// whichever suits the screen, so that it stays crisp on high-DPI screens. The file is read when the
// picture is first drawn, and only the one that is shown.
#pragma once

#include <QPixmap>
#include <QString>

class QPainter;
class QWidget;

namespace quillomat {

// Reads one of our own picture resources in the format its suffix names, so that Qt loads no image
// plug-ins to guess it. A null image where the file is missing or unreadable.
QImage readPicture(const QString& resource);

class ScaledPicture {
public:
    // resource: ":/assets/share.png"; ":/assets/share@2x.png" is used beside it where present.
    explicit ScaledPicture(QString resource);

    // The picture at widget's size in device pixels, read and scaled the first time it is needed at
    // this size and pixel ratio; null where the file does not read as a picture.
    const QPixmap& shownOn(const QWidget& widget);

    // Draws it centred on widget, as the scaling keeps the picture's proportions.
    void paint(QPainter& painter, const QWidget& widget);

private:
    QString m_resource;
    QPixmap m_shown;
    QSize m_readFor; // device pixels; invalid until first read
};

} // namespace quillomat
