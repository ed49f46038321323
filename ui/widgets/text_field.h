// A text field that keeps whole whatever is typed or pasted into it, up to a length no number comes
// near (a QLineEdit would cut at 32767 characters; a longer paste here is refused whole, never cut
// into another number). At rest it shows the start of its text, with "…" at its right edge where
// the text goes on. With focus it shows its whole text: it grows to the right over its neighbours,
// drawn above them, or to the left where the window's client area ends, up to that area's width;
// only beyond it does it scroll. When focus leaves it goes back to its place, size and stacking.
// text_field.cpp holds the growing and the way back, text_field_drawing.cpp the drawing and the
// hit-testing of a long line, text_field_edits.cpp the long edits and the refused ones.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QRect>

#include "ui/widgets/long_line_view.h"

class QPainter;

namespace quillomat {

class TextField : public QLineEdit {
    Q_OBJECT

public:
    // Far beyond any number; a paste or edit that would make the text longer is refused whole.
    static constexpr int kMaxTextLength = 1'000'000;

    explicit TextField(QWidget* parent = nullptr);

    // Where the cursor shows, for input methods and tests, also while the field draws a long
    // line itself.
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where the field stands when it has no focus, in the coordinates of its group; its geometry
    // while it shows its whole text is another.
    [[nodiscard]] QRect restGeometry() const { return isGrown() ? m_rest.geometry : geometry(); }
    [[nodiscard]] bool isGrown() const { return m_rest.parent != nullptr; }

signals:
    // A paste or edit was refused for its length; message says so, naming the field.
    void editRefused(const QString& message);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Between gaining focus and losing it for anything but its own context menu.
    [[nodiscard]] bool isEditing() const { return m_editing; }

    // What Copy (the keys, the context menu, and Cut before it deletes) puts on the clipboard: the
    // selection, as QLineEdit copies it.
    virtual void copySelection();

    // Where QLineEdit draws: inside its frame, and its line of text there, in logical pixels.
    [[nodiscard]] QRect contentsArea() const;
    [[nodiscard]] QRect lineArea() const;
    // The frame and background as QLineEdit draws them; then clips to the contents.
    void drawPanel(QPainter& painter) const;

private:
    // The widget the field grows in: the window's client area, the window's central widget.
    [[nodiscard]] QWidget* clientArea() const;
    // The width that shows the whole text with room for the cursor, measured no further than cap.
    [[nodiscard]] int wholeTextWidth(int cap) const;
    // Whether the text at rest runs past the field's right edge.
    [[nodiscard]] bool isCutAtRest() const;
    // While editing a text too long to measure whole, the field draws and hit-tests its visible
    // stretch itself.
    [[nodiscard]] bool showsLongLine() const;
    void paintAtRest();
    void paintLongLine();
    [[nodiscard]] qsizetype positionAt(QPoint point) const;

    // A paste, or a cut, deletion or typing over a selection, too long to undo character by
    // character replaces the text whole, so that the line edit keeps no record of each of its
    // characters (some 20 bytes each). replaceLong returns false for an edit short enough to undo,
    // which the line edit makes itself.
    bool replacesLong(const QKeyEvent& event);
    bool replaceLong(const QString& replacement);
    void pasteClipboard();
    void cutSelection();
    void deleteSelection();
    void textHasChanged();

    void showWholeText();
    void returnToRest();
    void moveTo(QWidget* parent, const QRect& geometry);
    void reportRefusedEdit();

    struct RestPlace {
        QPointer<QWidget> parent;
        QRect geometry;
        // The sibling drawn just above the field, so that it goes back to the same stacking.
        QPointer<QWidget> above;
    };

    bool m_editing = false;
    // Set while the field changes its parent, when its own focus events are no change of focus.
    bool m_moving = false;
    RestPlace m_rest;
    LongLineView m_longLine;
    qsizetype m_dragAnchor = -1;
    // Whether the text was long enough that giving its memory back to the system is worth a call.
    bool m_heldLongText = false;
};

} // namespace quillomat
