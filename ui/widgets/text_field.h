// A text field that keeps whole whatever is typed or pasted into it (a QLineEdit would cut it at
// 32767 characters), and shows the start of its text whenever it is not being edited.
#pragma once

#include <QLineEdit>

namespace quillomat {

class TextField : public QLineEdit {
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Between gaining focus and losing it for anything but its own context menu.
    [[nodiscard]] bool isEditing() const { return m_editing; }

private:
    bool m_editing = false;
};

} // namespace quillomat
