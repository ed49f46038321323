#include "ui/message_box.h"

#include <QEvent>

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
        setTextInteractionFlags(kSelectable);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            setTextInteractionFlags(kSelectable);
        }
    }
};

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text)
{
    return std::make_unique<MessageBox>(parent, title, text);
}

} // namespace quillomat
