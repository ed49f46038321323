#include "ui/form1.h"

#include <utility>

#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>

#include "ui/accessibility.h"
#include "ui/command_bindings.h"
#include "ui/layout_tables.h"
#include "ui/qt_text.h"
#include "ui/window_fonts.h"

// The pictures live in this static library; Q_INIT_RESOURCE keeps the linker from dropping them.
// It must be called outside any namespace.
static void loadPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace quillomat {

namespace {

std::size_t slotOf(FieldId field)
{
    return static_cast<std::size_t>(fieldNumber(field)) - 1;
}

} // namespace

Form1::Form1(FormServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    loadPictures();
    setWindowTitle(QStringLiteral("Quillomat V022312 Beta"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/quillomat-icon-48.png"));
    icon.addFile(QStringLiteral(":/assets/quillomat-icon-96.png"));
    setWindowIcon(icon);

    // Elements stand at fixed positions in the central area; resizing the window shows more or
    // less of it and moves nothing.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Client"));
    central->setFont(windowFont());
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, Qt::white);
    central->setPalette(palette);
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    m_fields = buildLayout(*central);
    buildMenuBar(*menuBar());
    describeForAssistiveTools(*central);

    resize(layout::kClientWidth / layout::kTwipsPerPixel,
        layout::kClientHeight / layout::kTwipsPerPixel + menuBar()->sizeHint().height());

    // The buttons, menu items and share picture act on click only; nothing else is connected.
    bindCommands(*this, *this, m_services);
}

std::string Form1::read(FieldId field) const
{
    return m_fields.at(slotOf(field))->text().toStdString();
}

void Form1::write(FieldId field, std::string_view text)
{
    QLineEdit* edit = m_fields.at(slotOf(field));
    edit->setText(toQString(text));
    // Show the start, sign and leading digits, of a result longer than the field is wide.
    edit->setCursorPosition(0);
}

} // namespace quillomat
