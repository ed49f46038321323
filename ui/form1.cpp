#include "ui/form1.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>

#include "ui/accessibility/accessible_interfaces.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/accessibility/result_announcer.h"
#include "ui/commands/command_bindings.h"
#include "ui/commands/converted_inputs.h"
#include "ui/identity/release_text.h"
#include "ui/keyboard/focus_in_sight.h"
#include "ui/keyboard/focus_ring_style.h"
#include "ui/keyboard/menu_bar_keys.h"
#include "ui/keyboard/menu_bar_mark_style.h"
#include "ui/layout/layout_tables.h"
#include "ui/layout/light_palette.h"
#include "ui/layout/window_fonts.h"
#include "ui/platform/window_on_screen.h"
#include "ui/text/qt_text.h"
#include "ui/widgets/scaled_picture.h"
#include "ui/widgets/text_field.h"

// The pictures live in this static library; Q_INIT_RESOURCE keeps the linker from dropping them.
// It must be called outside any namespace.
static void loadPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace quillomat {

namespace {

// QMainWindow gives a change of its menu bar's height to the central area, never to the window: this
// holds the central area's height, the window growing or shrinking by the difference. The menu
// bar's height is only final once the platform has laid it out (20 px, not its hint's 19, under
// Wine), and later font or screen changes move it as well.
class CentralHeightKeeper final : public QObject {
public:
    CentralHeightKeeper(QMainWindow& window, int menuBarHeight)
        : QObject(window.menuBar())
        , m_window(window)
        , m_menuBarHeight(menuBarHeight)
    {
        window.menuBar()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const int height = static_cast<QResizeEvent*>(event)->size().height();
            if (height != m_menuBarHeight) {
                // Where the screen stops the window, the scroll area gives up the difference.
                m_window.resize(m_window.width(),
                    std::min(
                        m_window.height() + height - m_menuBarHeight, largestWindowSize(m_window).height()));
                m_menuBarHeight = height;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMainWindow& m_window;
    int m_menuBarHeight;
};

// Every group with its Convert buttons, and the start height: what the mouse must reach.
QSize wholeForm()
{
    int right = 0;
    for (const layout::Group& group : layout::groups()) {
        right = std::max(right, toPixels(group.rect).right() + 1);
    }
    return {right, layout::kClientHeight / layout::kTwipsPerPixel};
}

} // namespace

Form1::Form1(FormServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    // Before the first field exists: screen readers read our fields through our own interface.
    installAccessibleInterfaces();
    loadPictures();
    setWindowTitle(QStringLiteral(QUILLOMAT_PRODUCT_NAME " V" QUILLOMAT_RELEASE_TEXT));
    // Qt's Arabic, Hebrew and Persian translations turn the application right to left; the rows are
    // equations, read left to right there too, so the window, its menu bar and all it holds stay
    // left to right whatever the language.
    setLayoutDirection(Qt::LeftToRight);
    // The window's icon at both its sizes; the window manager picks the one it shows.
    QIcon icon;
    for (const char* file : {":/assets/quillomat-icon-48.png", ":/assets/quillomat-icon-96.png"}) {
        icon.addPixmap(QPixmap::fromImage(readPicture(QLatin1String(file))));
    }
    setWindowIcon(icon);

    // Elements stand at fixed positions in the central area; resizing the window shows more or
    // less of it and moves nothing. The area is as large as the window wants to show, and no larger
    // than the window where the screen has room for that, so scroll bars show only where the screen
    // stops the window.
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("Client"));
    central->setFont(windowFont());
    // Light whatever the desktop's theme: the captions and field texts are drawn for white.
    // The menu bar and the message boxes, outside the central area, follow the desktop.
    QPalette palette = lightPalette();
    palette.setColor(QPalette::Window, Qt::white);
    central->setPalette(palette);
    central->setAutoFillBackground(true);
    central->setMinimumSize(
        layout::kClientWidth / layout::kTwipsPerPixel, layout::kClientHeight / layout::kTwipsPerPixel);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The keyboard goes from field to field; the area scrolls to where it went.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    setCentralWidget(scroll);

    m_widgets = buildLayout(*central);
    // A double-click selects a number as the user writes it.
    for (TextField* field : m_widgets.fields.all) {
        field->setNumberConventions(m_services.conventions);
    }
    m_widgets.menuItems = buildMenuBar(*menuBar());
    describeForAssistiveTools(m_widgets);
    // The keyboard reaches everything: F10 into the menu bar with its current item marked, the focus
    // always in sight and ringed.
    enterMenuBarWithF10(*this);
    markKeyboardItem(*menuBar());
    // Every Tab stop, as the builder made it.
    std::vector<QWidget*> controls(m_widgets.fields.all.begin(), m_widgets.fields.all.end());
    controls.insert(controls.end(), m_widgets.convertButtons.begin(), m_widgets.convertButtons.end());
    for (const Clickable<QAbstractButton>& button : m_widgets.buttons) {
        controls.push_back(button.element);
    }
    keepFocusInSight(*this, *scroll, controls, toPixels(layout::groups().front().rect).left());
    showFocusRings(*this, controls);

    const int menuBarHeight = menuBar()->sizeHint().height();
    resize(central->minimumWidth(), central->minimumHeight() + menuBarHeight);
    new CentralHeightKeeper(*this, menuBarHeight);
    keepWindowOnScreen(*this, *scroll, wholeForm());

    // The buttons, menu items and share picture act on click only; nothing else is connected.
    auto* converted = new ConvertedInputs(m_widgets.fields, m_services.conventions, this);
    // One activity for every announcement, as the newest is what the window shows.
    auto* announcer = new ResultAnnouncer(
        this, m_services.raiseNotification, QStringLiteral(QUILLOMAT_PRODUCT_NAME ".Announcement"));
    bindCommands(*this, m_widgets, *this, *converted, *announcer, m_services);
}

std::string Form1::read(FieldId field) const
{
    return m_widgets.fields.field(field)->text().toStdString();
}

void Form1::write(FieldId field, std::string_view text)
{
    TextField* edit = m_widgets.fields.field(field);
    edit->setText(toQString(text));
    // Show the start, sign and leading digits, of a result longer than the field is wide.
    edit->setCursorPosition(0);
}

} // namespace quillomat
