// A rounded-rectangle outline with no fill, drawn above what it surrounds and deaf to the mouse.
#pragma once

#include <QColor>
#include <QWidget>

namespace quillomat {

class RoundedOutline : public QWidget {
    Q_OBJECT

public:
    RoundedOutline(const QColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

} // namespace quillomat
