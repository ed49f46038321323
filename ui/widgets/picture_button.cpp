#include "ui/widgets/picture_button.h"

#include <utility>

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

#include "ui/keyboard/focus_ring.h"

namespace quillomat {

PictureButton::PictureButton(QString resource, QWidget* parent)
    : QAbstractButton(parent)
    , m_picture(std::move(resource))
{
    // As the window's other buttons: Tab and a click both give it the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    m_picture.paint(painter, *this);
    // The same ring, under the same rule, as the window's fields and buttons.
    QStyleOption option;
    option.initFrom(this);
    if (showsFocusRing(option.state)) {
        drawFocusRing(painter, rect());
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own (press, then click on release); Enter clicks too, as on a link.
    // Holding Enter down opens the page once.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace quillomat
