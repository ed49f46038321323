// A captioned group frame drawn the same on every desktop: a thin line whose top edge runs through
// the middle of the caption, and the caption in its own colour on the window's background. Styles
// differ here (Fusion sets the caption above the frame and tints the inside, which would show the
// opaque white labels as boxes), so the frame draws itself.
#pragma once

#include <QColor>
#include <QGroupBox>

namespace quillomat {

class GroupFrame : public QGroupBox {
    Q_OBJECT

public:
    GroupFrame(const QString& caption, const QColor& captionColor, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_captionColor;
};

} // namespace quillomat
