// An output field: a result too wide for it shows shortened at rest and whole while it has the
// focus; a result of an input that reads differently is drawn as earlier, in a weaker grey.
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
    // At rest, a result too wide for the field: "≈2.47E+08" for 247100000, "100000000" where it fits
    // without its sign's blank, never cut at the edge; its text and what assistive tools read stay
    // whole. Text that is no number in display form shows from its start, as in an input.
    [[nodiscard]] QString restText() const override;

    // The text of the tooltip the field shows now; while shortened, it starts with the whole result.
    [[nodiscard]] QString shownToolTip() const;

    // Marks the result as earlier, with note at the start of its tooltip and description ("From 10
    // bbl. The input now reads 250: click Convert to update."); an empty note marks it current. The
    // field's text stays as it is. ConvertedInputs (ui/commands/) decides it for the whole window.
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
    // A result is written in display form, whatever the desktop's conventions; a copy carries the
    // desktop's ("0,145" for " 0.145" under de_DE).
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
