#include "ui/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessibility/accessible_text_field.h"
#include "ui/accessibility/result_announcer.h"
#include "ui/widgets/text_field.h"

namespace quillomat {

namespace {

// The announcer as a Notification whose name and description are its announcement: Orca speaks
// the name and leaves out a description that says the same, while a tool that reads only one of
// them still finds it.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(ResultAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name || type == QAccessible::Description) {
            return static_cast<const ResultAnnouncer*>(widget())->announcement();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    static_cast<void>(className);
    if (auto* field = qobject_cast<TextField*>(object)) {
        return new AccessibleTextField(field);
    }
    if (auto* announcer = qobject_cast<ResultAnnouncer*>(object)) {
        return new AccessibleAnnouncer(announcer);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(interfaceFor);
}

} // namespace quillomat
