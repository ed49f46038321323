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

    // Whether the file for the current screen reads as a picture (reading it if not yet done).
    [[nodiscard]] bool hasPicture() const { return !m_picture.shownOn(*this).isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable ScaledPicture m_picture;
};

} // namespace quillomat
