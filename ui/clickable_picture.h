// A picture that reports a click (a press and a release of the left button inside it), painted
// from a 1x PNG and its "@2x" twin so that it stays crisp on high-DPI screens.
#pragma once

#include <QIcon>
#include <QLabel>

namespace quillomat {

class ClickablePicture : public QLabel {
    Q_OBJECT

public:
    // resource: ":/assets/share.png"; ":/assets/share@2x.png" is used beside it where present.
    explicit ClickablePicture(const QString& resource, QWidget* parent = nullptr);

    bool hasPicture() const { return !m_picture.isNull(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QIcon m_picture;
    bool m_pressed = false;
};

} // namespace quillomat
