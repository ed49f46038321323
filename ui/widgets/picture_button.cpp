#include "ui/widgets/picture_button.h"

#include <utility>

#include <QKeyEvent>
#include <QPainter>

namespace quillomat {

namespace {

// Two logical pixels, so that the frame shows against the picture's own edge on any screen.
constexpr qreal kFocusFrameWidth = 2;

} // namespace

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
    if (hasFocus()) {
        const qreal inset = kFocusFrameWidth / 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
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
