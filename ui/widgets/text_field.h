// A text field: a QLineEdit that keeps whole whatever is typed or pasted into it; a text too long
// for it shows its start at rest, and whole in a callout below it while it has the focus.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPointer>

#include "core/number_text.h"

class QPainter;

namespace quillomat {

class ValueCallout;

class TextField : public QLineEdit {
    Q_OBJECT

public:
    // Far beyond any number, in characters as a person counts them (a flag emoji, or a letter with
    // its combining marks, is one); a paste or edit that would make the text longer is refused whole,
    // never cut into another number, and the field keeps its text and cursor.
    static constexpr qsizetype kMaxTextLength = 100'000;

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    // What the field holds, as its callout names it after the value: "gal", "km2".
    void setUnit(const QString& unit) { m_unit = unit; }
    [[nodiscard]] const QString& unit() const { return m_unit; }

    // The user's number conventions, for the number a double-click selects, for reading an input's
    // text and for writing what a copy carries.
    void setNumberConventions(const NumberConventions& conventions) { m_conventions = conventions; }

    // The callout that shows the whole value while the focused field is too narrow for it; null or
    // hidden otherwise.
    [[nodiscard]] ValueCallout* callout() const;

    // Where QLineEdit draws the field's line of text, in logical pixels.
    [[nodiscard]] QRect lineArea() const;

    // The edges of the focused field that its text runs on past, each marked with "…", as it was
    // last drawn.
    [[nodiscard]] Qt::Edges markedEdges() const { return m_markedEdges; }

    // Selects the whole text with the cursor at its start, so that a number shows from its start and
    // typing replaces it: what Tab into a field too long for its text does.
    void selectAllFromStart();

    // What the field draws at rest: its text, or the start of it that fits, ending in "…".
    [[nodiscard]] virtual QString restText() const;

signals:
    // A paste or edit was refused for its length; message says so, naming the field.
    void editRefused(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A double-click selects the whole number around it.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Between gaining focus and losing it for anything but its own context menu.
    [[nodiscard]] bool isEditing() const { return m_editing; }

    // The conventions the field's text is written in: the user's, as typed into an input.
    [[nodiscard]] virtual NumberConventions textConventions() const { return m_conventions; }

private:
    // What a copy of the selection gives (the keys, the context menu, Cut, and the X11 primary
    // selection): the number it holds in the user's conventions, or the selection as it stands, so
    // that it reads back as the same number here and in the desktop's spreadsheet.
    [[nodiscard]] QString copiedText() const;
    // Inserts the clipboard's text without the blanks around it, as a paste or a drop: a number,
    // not the spreadsheet cell around it.
    void pasteFrom(QClipboard::Mode mode);
    void insertWithoutBlanksAround(const QString& text);

    // Inside the frame and the text margins, where QLineEdit draws its contents, in logical pixels.
    [[nodiscard]] QRect contentsArea() const;
    void copySelection();
    void cutSelection();
    void offerPrimarySelection();
    [[nodiscard]] bool fitsWhole() const;
    void showCallout();
    void hideCallout();
    // Follows the moves and resizes of the field and everything it stands in, up to its window.
    void watchPlace(bool watch);
    // A "…" at each edge of the line that the focused text runs on past.
    [[nodiscard]] Qt::Edges drawContinuationMarks(QPainter& painter);
    void reportRefusedEdit();
    // Selects the whole text once the focus that the keyboard gave has been told to assistive tools.
    void selectOnKeyboardFocus();

    bool m_editing = false;
    bool m_selectionPending = false; // a keyboard focus's selection, made once the focus is told
    Qt::Edges m_markedEdges;
    QString m_unit;
    NumberConventions m_conventions;
    QPointer<ValueCallout> m_callout; // a child of the field's window, made when first needed
};

} // namespace quillomat
