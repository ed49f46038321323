// The box every message of the window is shown in, built apart from showing it so that tests can
// look at it without waiting for a user.
#pragma once

#include <memory>

#include <QMessageBox>
#include <QString>

namespace quillomat {

// A warning with one OK button. The text is plain text, never markup (it quotes what the user
// typed), and can be selected and copied with the mouse and the keyboard; it wraps at blanks, and
// the box stays within the screen.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text);

} // namespace quillomat
