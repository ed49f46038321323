#include "ui/message_box.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

namespace quillomat {

namespace {

constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// QMessageBox with its text selectable and its addresses whole.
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
    // QMessageBox sets its text back to the style's interaction on every style change, and a
    // desktop theme may change while the box is open.
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            makeSelectable();
        }
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        keepAddressesWhole();
    }

private:
    // QMessageBox wraps its text at about half the screen's width, which would break an address
    // (a line with no blank) in two; it is widened to keep it whole where the screen allows.
    void keepAddressesWhole()
    {
        QLabel* label = textLabel();
        if (label == nullptr) {
            return;
        }
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString& line : text().split(QLatin1Char('\n'))) {
            if (!line.isEmpty() && !line.contains(QLatin1Char(' '))) {
                widest = std::max(widest, metrics.horizontalAdvance(line) + 1);
            }
        }
        if (widest <= label->width()) {
            return;
        }
        // The widest QMessageBox makes itself: the whole screen up to 1024 pixels, else 480 less,
        // at most 1000. The window frame, the icon and the margins take what the label leaves.
        const int screenWidth = screen()->availableGeometry().width();
        const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        const int aroundLabel = frameGeometry().width() - label->width();
        label->setMinimumWidth(std::min(widest, boxLimit - aroundLabel));
        setText(text()); // the box measures itself again
    }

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
