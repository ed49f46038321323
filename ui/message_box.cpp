#include "ui/message_box.h"

#include <QEvent>
#include <QLabel>

namespace quillomat {

namespace {

constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// QMessageBox sets its text back to the style's interaction on every style change, and a desktop
// theme may change while the box is open.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* parent, const QString& title, const QString& text)
        : QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent)
    {
        setTextFormat(Qt::PlainText);
        makeSelectable();
        // The focus starts on OK, as in any box, though the text can take it too.
        setDefaultButton(QMessageBox::Ok);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            makeSelectable();
        }
    }

private:
    void makeSelectable()
    {
        setTextInteractionFlags(kSelectable);
        // A label selectable by keyboard takes the focus only from a click; Tab reaches it too.
        if (QLabel* label = textLabel()) {
            label->setFocusPolicy(Qt::StrongFocus);
        }
    }

    [[nodiscard]] QLabel* textLabel() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }
};

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text)
{
    return std::make_unique<MessageBox>(parent, title, text);
}

} // namespace quillomat
