// The captions of a group's conversion rows ("km2   =", "hectare=", "ft2"), painted by one widget
// beneath the group's fields and buttons rather than by a label widget each: some 60 fewer widgets
// to build and paint before the window's first frame. Assistive tools still find every caption:
// each is a static-text child of the widget's accessible interface, with its text and place.
#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace quillomat {

class RowCaptions : public QWidget {
    Q_OBJECT

public:
    struct Caption {
        QString name; // after the field it follows: "Text1Operator", "Text2Unit"
        QString text;
        QRect rect; // in the group
        QFont font;
        QColor color;
        QColor background;
    };

    // Covers the whole group, beneath everything else in it; takes no mouse input.
    explicit RowCaptions(QWidget& group);

    void add(Caption caption);
    [[nodiscard]] const std::vector<Caption>& captions() const { return m_captions; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Caption> m_captions;
};

} // namespace quillomat
