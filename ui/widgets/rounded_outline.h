// A rounded-rectangle outline with no fill, drawn above what it surrounds and deaf to the mouse.
#pragma once

#include <QColor>
#include <QWidget>

namespace quillomat {

class RoundedOutline : public QWidget {
    Q_OBJECT

public:
    explicit RoundedOutline(const QColor& color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

} // namespace quillomat
