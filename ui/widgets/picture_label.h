// A picture that only decorates (the banner, the logo), drawn by ScaledPicture at the widget's size.
// The one picture that acts, the share picture, is a PictureButton.
#pragma once

#include <QLabel>

#include "ui/widgets/scaled_picture.h"

namespace quillomat {

class PictureLabel : public QLabel {
    Q_OBJECT

public:
    // resource: ":/assets/logo.png"; ":/assets/logo@2x.png" is used beside it where present.
    explicit PictureLabel(QString resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledPicture m_picture;
};

} // namespace quillomat
