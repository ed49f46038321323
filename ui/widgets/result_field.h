// An output field. At rest, a result wider than the field shows shortened, "≈2.47E+08" for
// 247100000 and "100000000" for 100000000 where it fits without its sign's blank, never cut at the
// edge; its text, select-all, and what assistive tools read, stay the whole display form, which the
// field shows again as soon as it has focus. While shortened, its tooltip starts with the whole
// result. A copy of the whole result gives the number without its sign's blank. Text that is no
// number in display form is shown from its start, as in an input field.
//
// A result that a Convert wrote stays tied to the input it was computed from: once that input holds
// another text than the one Convert read, the result is drawn in a weaker grey and its tooltip and
// description say what it came from, until the input reads that text again or the row converts.
#pragma once

#include <optional>

#include <QPointer>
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

    // The field's text is the result a Convert computed from input's text readText, the input being
    // captioned inputUnit. The tie holds until the field's text changes, by typing or by a write.
    void setSource(const QLineEdit& input, const QString& readText, const QString& inputUnit);

    // Whether the field holds a result of an input that reads differently now.
    [[nodiscard]] bool isEarlier() const;

    // While earlier, what the result came from: "From 10 bbl. The input now reads 250: click Convert
    // to update."; otherwise empty.
    [[nodiscard]] QString earlierNote() const;

protected:
    bool event(QEvent* event) override;
    // A whole result is copied without the sign's blank, "1.59"; a part as it stands.
    [[nodiscard]] QString copiedText() const override;

private:
    struct Source {
        QPointer<const QLineEdit> input;
        QString readText;
        QString inputUnit;
    };

    // Whether the field shows its number shortened at rest, not just cut like any text.
    [[nodiscard]] bool isShortened() const { return !isEditing() && restText() != TextField::restText(); }
    [[nodiscard]] bool isWholeSelected() const;

    void forgetSource();
    void showWhetherEarlier();
    void setDimmed(bool dimmed);

    std::optional<Source> m_source;
    QMetaObject::Connection m_sourceWatch;
    bool m_dimmed = false;
    QPalette m_currentPalette; // while dimmed, the palette to go back to
};

} // namespace quillomat
