// An output field. At rest, a result wider than the field shows shortened, "≈2.47E+08" for
// 247100000 and "100000000" for 100000000 where it fits without its sign's blank, never cut at the
// edge; its text, select-all, and what assistive tools read, stay the whole display form, which the
// field shows again as soon as it has focus. While shortened, its tooltip starts with the whole
// result. A copy of the result, or of a part that is a number, gives it without its sign's blank in
// the desktop's conventions ("0,145" for " 0.145" under de_DE). Text that is no number in display
// form is shown from its start, as in an input field, and copied as it stands.
//
// A result can be marked earlier, as one of an input that now reads differently: it is then drawn in
// a weaker grey and its tooltip and description start with a note of what it came from. Which
// results are earlier is decided for the whole window by ConvertedInputs (ui/commands/).
#pragma once

#include <QColor>
#include <QRectF>

#include "ui/widgets/text_field.h"

namespace quillomat {

class ResultField : public TextField {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);

    // What the field paints now: its text, or at rest the shortened form of it.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QString restText() const override;

    // The text of the tooltip the field shows now.
    [[nodiscard]] QString shownToolTip() const;

    // Marks the result as earlier, with note at the start of its tooltip and description ("From 10
    // bbl. The input now reads 250: click Convert to update."); an empty note marks it current. The
    // field's text stays as it is.
    void setEarlierNote(const QString& note);

    // The grey an earlier result is drawn in, chosen against the field's background; until it is
    // set, an earlier result keeps the text's colour.
    void setEarlierColor(const QColor& color);

    // Whether the field holds a result of an input that reads differently now.
    [[nodiscard]] bool isEarlier() const { return !m_earlierNote.isEmpty(); }

    // While earlier, what the result came from; otherwise empty.
    [[nodiscard]] QString earlierNote() const { return m_earlierNote; }

protected:
    bool event(QEvent* event) override;
    // A result is written in display form, whatever the desktop's conventions.
    [[nodiscard]] NumberConventions textConventions() const override { return displayConventions(); }

private:
    // Whether the field shows its number shortened at rest, not just cut like any text.
    [[nodiscard]] bool isShortened() const { return !isEditing() && restText() != TextField::restText(); }

    void showWhetherEarlier();
    void setDimmed(bool dimmed);

    QString m_earlierNote;
    QColor m_earlierColor;
    bool m_dimmed = false;
    QPalette m_currentPalette; // while dimmed, the palette to go back to
};

} // namespace quillomat
