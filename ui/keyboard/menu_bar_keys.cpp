#include "ui/keyboard/menu_bar_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QShortcut>

namespace quillomat {

namespace {

// QMenuBar has no public call that enters its keyboard mode; the style's Alt navigation
// (SH_MenuBar_AltKeyNavigation) is the way in. The menu bar watches its window for a lone Alt: an
// Alt press (its shortcut override) followed by the Alt release with no other key between. So F10
// hands the window that same pair, and the menu bar does the rest as for Alt, including handing
// the focus back when it leaves. A second F10 leaves, as a second Alt does.
// Each event is made with the modifiers held before it: Qt reports an Alt key's own event with Alt
// toggled, so the press reads as Alt held, the release as nothing held, as from the keyboard.
void pressLoneAlt(QMainWindow& window)
{
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&window, &release);
}

} // namespace

void enterMenuBarWithF10(QMainWindow& window)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window] { pressLoneAlt(window); });
}

} // namespace quillomat
