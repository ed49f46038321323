// A box in the desktop's tooltip colours that shows a field's whole value and its unit
// ("518518.476 gal") while the field, too narrow for it, has the focus.
#pragma once

#include <QWidget>

namespace quillomat {

class ValueCallout final : public QWidget {
    Q_OBJECT

public:
    // The callout of field, a child of the field's window drawn above the rows; the field deletes
    // it. Not a window of its own: a window takes the clicks under it on Wayland and Windows
    // whatever its flags, while a child transparent for the mouse lets every click, wheel turn and
    // drag through to the control beneath, and moves with the window. It takes no focus.
    explicit ValueCallout(QWidget& field);

    // Shows text and unit just below the field, left-aligned with it, or above it where the
    // window's bottom would cut it, moved left where the window's right edge would; never over the
    // field's row. A text too long for three lines shows its start and end around "…" with its
    // length ("1234567…4567890, 100,000 characters").
    void showValue(const QString& text, const QString& unit);

    // Puts the callout back by its field, once the field or its window has moved or resized.
    void place();

    // What the callout reads, as it is drawn.
    [[nodiscard]] const QString& shownText() const { return m_text; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the window the callout may cover, in the window's coordinates: all of it, less
    // what lies beyond the edges of the screen's available area where the platform tells the
    // window's place.
    [[nodiscard]] QRect allowedArea() const;
    // The width of that area, less the frame's room.
    [[nodiscard]] int textWidth() const;
    [[nodiscard]] int frameWidth() const;
    [[nodiscard]] QRect textBounds(int width) const;

    QWidget& m_field;
    QString m_text;
};

} // namespace quillomat
