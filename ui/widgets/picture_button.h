// A push button whose face is one of our pictures: it looks exactly like the picture until it has
// the keyboard focus, which it shows with the window's focus ring (keyboard/focus_ring.h). A click,
// Space, Enter and an assistive tool's Press action all press it; tools see a push button with its
// accessible name.
#pragma once

#include <QAbstractButton>

#include "ui/widgets/scaled_picture.h"

namespace quillomat {

class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    // resource: ":/assets/share.png"; ":/assets/share@2x.png" is used beside it where present.
    explicit PictureButton(QString resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScaledPicture m_picture;
};

} // namespace quillomat
