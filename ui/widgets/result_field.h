// An output field. At rest, a result wider than the field shows shortened and marked, "≈1E+08"
// for 100000000, never cut at the edge; its text, select-all and copy, and what assistive tools
// read, stay the whole display form, which the field shows again as soon as it has focus. While
// shortened, its tooltip starts with the whole result. Text that is no number in display form is
// shown from its start, as in an input field.
#pragma once

#include <QRectF>

#include "ui/widgets/text_field.h"

namespace quillomat {

class ResultField : public TextField {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);

    // What the field paints now: its text, or at rest the shortened form of it.
    [[nodiscard]] QString shownText() const;

    // The text of the tooltip the field shows now.
    [[nodiscard]] QString shownToolTip() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where QLineEdit lays out its line of text, in logical pixels.
    [[nodiscard]] QRect contentsArea() const;
    [[nodiscard]] QRect lineArea() const;
    [[nodiscard]] bool isShortened() const { return shownText() != text(); }
};

} // namespace quillomat
