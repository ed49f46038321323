// What Windows screen readers speak unasked: a UI Automation notification, raised on the window's
// provider, as Windows Calculator's results are spoken. Qt 6.4's UI Automation bridge passes
// nothing on for the announcer's Notification, so Narrator and NVDA would hear no announcement.
// This is the one place where Windows differs; elsewhere raising does nothing and screen readers
// hear the Notification.
#pragma once

#include <functional>

#include <QString>
#include <qwindowdefs.h>

namespace quillomat {

// UI Automation's NotificationKind and NotificationProcessing, with its values.
enum class NotificationKind : int {
    ItemAdded = 0,
    ItemRemoved = 1,
    ActionCompleted = 2,
    ActionAborted = 3,
    Other = 4
};
enum class NotificationProcessing : int {
    ImportantAll = 0,
    ImportantMostRecent = 1,
    All = 2,
    MostRecent = 3,
    CurrentThenMostRecent = 4,
};

struct UiaNotification {
    WId window; // the top-level window's native handle: its HWND on Windows
    NotificationKind kind;
    NotificationProcessing processing;
    QString text;
    QString activityId; // ours: a reader drops what it has not yet said of the same activity
};

using UiaNotifier = std::function<void(const UiaNotification& notification)>;

// Raises the notification on the provider that UI Automation hosts for the window's handle, with
// UiaRaiseNotificationEvent (Windows 10 1709 and later). Where the function is missing (an older
// Windows, Wine 8) or the system is not Windows, nothing happens.
void raiseUiaNotification(const UiaNotification& notification);

} // namespace quillomat
