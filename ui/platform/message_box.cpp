#include "ui/platform/message_box.h"

#include <algorithm>

#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace quillomat {

namespace {

constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// "&OK" as it reads: "OK"; "&&" stands for one "&".
QString withoutMnemonic(const QString& caption)
{
    QString shown;
    for (qsizetype index = 0; index < caption.size(); ++index) {
        if (caption.at(index) == QLatin1Char('&') && index + 1 < caption.size()) {
            ++index;
        }
        shown += caption.at(index);
    }
    return shown;
}

// QMessageBox with its text selectable, reachable with Tab and copied whole, and its addresses whole.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* parent, const QString& title, const QString& text)
        : QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent)
    {
        setTextFormat(Qt::PlainText);
        makeSelectable();
        if (QLabel* label = messageTextLabel(*this)) {
            label->installEventFilter(this);
        }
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

#ifndef Q_OS_WIN
    // Ctrl+C copies the selection where there is one, else the whole box. On Windows QMessageBox
    // does the second itself, in the form written here.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QLabel* label = messageTextLabel(*this);
        if (label != nullptr && label->hasSelectedText()) {
            // The selection separates lines with U+2029, as a text document does.
            QGuiApplication::clipboard()->setText(
                label->selectedText().replace(QChar(0x2029), QLatin1Char('\n')));
            return;
        }
        const QString separator = QStringLiteral("---------------------------\n");
        QString buttons;
        for (const QAbstractButton* button : this->buttons()) {
            buttons += withoutMnemonic(button->text()) + QStringLiteral("   ");
        }
        QGuiApplication::clipboard()->setText(separator + windowTitle() + QLatin1Char('\n') + separator
            + text() + QLatin1Char('\n') + separator + buttons + QLatin1Char('\n') + separator);
    }
#endif

    // The focused text takes Ctrl+C for its selection and, with nothing selected, copies nothing;
    // then the box copies its whole text instead.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label != nullptr && event->type() == QEvent::KeyPress && !label->hasSelectedText()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy)) {
                keyPressEvent(key);
                return true;
            }
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    // QMessageBox wraps its text at about half the screen's width, which would break an address
    // (a line with no blank) in two; the text is widened to keep it whole where the screen allows.
    void keepAddressesWhole()
    {
        QLabel* label = messageTextLabel(*this);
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
        // The window frame, the icon and the margins take what the label leaves of the screen.
        const int aroundLabel = frameGeometry().width() - label->width();
        label->setMinimumWidth(std::min(widest, screen()->availableGeometry().width() - aroundLabel));
        setText(text()); // the box measures itself again
        // QMessageBox may keep a box narrower than the screen, and then cuts a label wider than the
        // box it made; the label takes the width the box has.
        const int overBox = layout()->totalMinimumSize().width() - width();
        if (overBox > 0) {
            label->setMinimumWidth(label->minimumWidth() - overBox);
            setText(text());
        }
    }

    void makeSelectable()
    {
        setTextInteractionFlags(kSelectable);
        // A label selectable by keyboard takes the focus only from a click; Tab reaches it too.
        if (QLabel* label = messageTextLabel(*this)) {
            label->setFocusPolicy(Qt::StrongFocus);
        }
    }
};

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text)
{
    return std::make_unique<MessageBox>(parent, title, text);
}

QLabel* messageTextLabel(const QMessageBox& box)
{
    const QList<QLabel*> labels = box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const auto shown = std::find_if(
        labels.begin(), labels.end(), [&box](const QLabel* label) { return label->text() == box.text(); });
    return shown == labels.end() ? nullptr : *shown;
}

} // namespace quillomat
