// The box every message of the window is shown in, built apart from showing it so that tests can
// look at it without waiting for a user.
#pragma once

#include <memory>

#include <QMessageBox>
#include <QString>

class QLabel;

namespace quillomat {

// A warning with one OK button. The text is plain text, never markup (it quotes what the user
// typed), and can be selected and copied with the mouse and the keyboard, and reached with Tab; it
// wraps at blanks, a line without blanks (an address) stays whole where the screen allows, and the
// box stays within the screen. Ctrl+C with nothing selected copies the whole box as a Windows
// message box does: title, text and buttons between lines of dashes.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& title, const QString& text);

// The label in which box shows its text. QMessageBox has no function that gives it; it is the one
// child label that shows box.text() (the icon's label shows a picture and no text). Null where
// none does.
QLabel* messageTextLabel(const QMessageBox& box);

} // namespace quillomat
