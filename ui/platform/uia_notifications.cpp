#include "ui/platform/uia_notifications.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>
#endif

namespace quillomat {

#ifdef Q_OS_WIN

namespace {

// uiautomationcore.dll's functions as Windows declares them. mingw-w64's headers lack
// UiaRaiseNotificationEvent and its enumerations (ours carry UI Automation's values, passed as
// the int that a C enumeration is), and mingw-w64 has no import library for the DLL.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, NotificationKind kind,
    NotificationProcessing processing, BSTR displayString, BSTR activityId);

struct UiaFunctions {
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;
};

template <typename Function> Function resolve(HMODULE library, const char* name)
{
    // Through void (*)(), which GCC lets a FARPROC become any function pointer without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// Looked up once, at the first announcement, and kept for the run. The DLL comes from the system
// folder only, never from beside the program or the current folder.
const UiaFunctions& uiaFunctions()
{
    static const UiaFunctions functions = [] {
        UiaFunctions found;
        if (HMODULE library
            = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            found.hostProviderFromHwnd = resolve<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
            found.raiseNotificationEvent
                = resolve<RaiseNotificationEvent>(library, "UiaRaiseNotificationEvent");
        }
        return found;
    }();
    return functions;
}

BSTR toBstr(const QString& text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size()));
}

} // namespace

void raiseUiaNotification(const UiaNotification& notification)
{
    const UiaFunctions& uia = uiaFunctions();
    if (uia.hostProviderFromHwnd == nullptr || uia.raiseNotificationEvent == nullptr) {
        return;
    }
    IRawElementProviderSimple* provider = nullptr;
    // A WId is the window's HWND held as an integer.
    const auto window = reinterpret_cast<HWND>(notification.window); // NOLINT(performance-no-int-to-ptr)
    if (FAILED(uia.hostProviderFromHwnd(window, &provider)) || provider == nullptr) {
        return;
    }
    BSTR text = toBstr(notification.text);
    BSTR activityId = toBstr(notification.activityId);
    if (text != nullptr && activityId != nullptr) {
        // A notification no reader takes is no fault of the program's: its result is not looked at.
        uia.raiseNotificationEvent(provider, notification.kind, notification.processing, text, activityId);
    }
    SysFreeString(activityId);
    SysFreeString(text);
    provider->Release();
}

#else

void raiseUiaNotification(const UiaNotification& notification)
{
    static_cast<void>(notification);
}

#endif

} // namespace quillomat
