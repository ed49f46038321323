// A picture that reports a click (a press and a release of the left button inside it), painted
// from a 1x PNG or its "@2x" twin, whichever suits the screen, so that it stays crisp on high-DPI
// screens. The file is read when the picture is first painted, and only the one that is shown.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace quillomat {

// Reads one of our own PNG resources. The format is named, so that Qt loads no image plug-ins to
// guess it. A null image where the file is missing or unreadable.
QImage readPicture(const QString& resource);

class ClickablePicture : public QLabel {
    Q_OBJECT

public:
    // resource: ":/assets/share.png"; ":/assets/share@2x.png" is used beside it where present.
    explicit ClickablePicture(QString resource, QWidget* parent = nullptr);

    // Whether the file for the current screen reads as a picture (reading it if not yet done).
    [[nodiscard]] bool hasPicture() const { return !shown().isNull(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture at the widget's size in device pixels, read and scaled the first time it is needed
    // at this size and pixel ratio.
    const QPixmap& shown() const;

    QString m_resource;
    mutable QPixmap m_shown;
    mutable QSize m_readFor; // device pixels; invalid until first read
    bool m_pressed = false;
};

} // namespace quillomat
