// What the window reaches outside the program through: opening an address, showing a message
// box, telling Windows screen readers an announcement, and the user's number conventions. Tests
// build Form1 with their own.
#pragma once

#include <functional>

#include <QString>
#include <QUrl>

#include "core/number_text.h"
#include "ui/platform/uia_notifications.h"

class QWidget;

namespace quillomat {

struct FormServices {
    // Opens an address in the user's browser or mail program; false when it cannot.
    std::function<bool(const QUrl& address)> openUrl;
    // Shows a modal message box over the window and returns when the user dismisses it.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showMessage;
    // Raises an announcement as a UI Automation notification; empty raises nothing.
    UiaNotifier raiseNotification;
    NumberConventions conventions;
    // How this desktop writes 1234.5, for the message about a number in the wrong form; empty
    // leaves that sentence out.
    QString numberExample;

    // QDesktopServices::openUrl, QMessageBox, raiseUiaNotification and QLocale::system(), read once.
    static FormServices system();
};

} // namespace quillomat
