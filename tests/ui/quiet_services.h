#pragma once

// The one stand-in for the platform in the window's tests: it records every address the window asks
// to open, every message box it asks to show and every UI Automation notification it raises, and
// opens, shows and raises nothing, so nothing leaves the test.
#include <functional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "core/number_text.h"
#include "ui/platform/form_services.h"

namespace quillomat::test {

struct ShownMessage {
    QString title;
    QString text;
};

struct FakeServices {
    QList<QUrl> opened;
    QList<ShownMessage> messages;
    QList<UiaNotification> notifications;
    // What opening an address answers, after it is recorded: as if the browser took it.
    std::function<bool(const QUrl&)> openUrl = [](const QUrl&) { return true; };

    // Services that report here, with the number conventions given; this object must outlive the
    // window built with them.
    FormServices services(const NumberConventions& conventions = {}, const QString& numberExample = {})
    {
        FormServices result;
        result.openUrl = [this](const QUrl& address) {
            opened.append(address);
            return openUrl(address);
        };
        result.showMessage = [this](QWidget*, const QString& title, const QString& text) {
            messages.append({title, text});
        };
        result.raiseNotification
            = [this](const UiaNotification& notification) { notifications.append(notification); };
        result.conventions = conventions;
        result.numberExample = numberExample;
        return result;
    }

    // The texts of the message boxes, in the order shown.
    [[nodiscard]] QStringList texts() const
    {
        QStringList result;
        for (const ShownMessage& message : messages) {
            result.append(message.text);
        }
        return result;
    }
};

// For tests that only look at the window: the same fake, with no one reading what it records.
inline FormServices quietServices()
{
    static FakeServices unread;
    return unread.services();
}

} // namespace quillomat::test
