// A pop-up like the desktop's tooltip that shows a field's whole value and its unit
// ("518518.476 gal") while the field, too narrow for it, has the focus. It stands just below the
// field, left-aligned with it, or above it where the window's bottom would cut it, and moves left
// where the window's right edge would. It takes no focus, lets clicks through to what lies under
// it, and covers nothing of the field's row. A text too long for three lines shows its start and
// end around "…" with its length ("1234567…4567890, 100,000 characters").
#pragma once

#include <QWidget>

namespace quillomat {

class ValueCallout final : public QWidget {
    Q_OBJECT

public:
    // The callout of field: a window of its own, which field owns.
    explicit ValueCallout(QWidget& field);

    // Shows text and unit below or above the field, within the field's window.
    void showValue(const QString& text, const QString& unit);

    // What the callout reads, as it is drawn.
    [[nodiscard]] const QString& shownText() const { return m_text; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width of the window the field stands in, less the frame's room.
    [[nodiscard]] int textWidth() const;
    [[nodiscard]] int frameWidth() const;
    [[nodiscard]] QRect textBounds(int width) const;
    void place();

    QWidget& m_field;
    QString m_text;
};

} // namespace quillomat
