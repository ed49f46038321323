// A picture that reports a click (a press and a release of the left button inside it), drawn by
// ScaledPicture at the widget's size.
#pragma once

#include <QLabel>

#include "ui/widgets/scaled_picture.h"

namespace quillomat {

class ClickablePicture : public QLabel {
    Q_OBJECT

public:
    // resource: ":/assets/logo.bmp"; ":/assets/logo@2x.bmp" is used beside it where present.
    explicit ClickablePicture(QString resource, QWidget* parent = nullptr);

    // Whether the file for the current screen reads as a picture (reading it if not yet done).
    [[nodiscard]] bool hasPicture() const { return !m_picture.shownOn(*this).isNull(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable ScaledPicture m_picture;
    bool m_pressed = false;
};

} // namespace quillomat
