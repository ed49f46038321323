// What the layout builder hands on: every element of the window that something else acts on, by
// the pointer that made it, with the command that the layout table gives it.
#pragma once

#include <array>
#include <vector>

#include "core/conversion_table.h"
#include "ui/widgets/field_widgets.h"

class QAbstractButton;
class QAction;

namespace quillomat {

// What a click on a side button, a menu item or the share picture does; a Convert button runs its
// own row of the conversion table.
enum class ClickCommand {
    Reset,
    Exit,
    OpenAbout,
    OpenContact,
    OpenRigzoneConversion,
    OpenUpdates,
    ReportBug,
    Share,
};

template <typename Element> struct Clickable {
    Element* element;
    ClickCommand command;
};

struct WindowWidgets {
    FieldWidgets fields{};
    std::array<QAbstractButton*, kConversionTable.size()> convertButtons{}; // in the table's order
    std::vector<Clickable<QAbstractButton>> buttons; // the side column, then the share picture
    std::vector<Clickable<QAction>> menuItems; // left to right
};

} // namespace quillomat
