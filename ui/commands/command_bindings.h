// Connects the window's clickable elements to their commands, by the pointers the layout builder
// handed on and the command its table gives each.
#pragma once

#include "core/field_store.h"
#include "ui/platform/form_services.h"
#include "ui/widgets/window_widgets.h"

class QWidget;

namespace quillomat {

class ConvertedInputs;
class ResultAnnouncer;

// Binds the Click of every element of widgets: the Convert buttons, Reset, the two Exits and the
// links. Nothing else is connected. A link command without an address is reported with qWarning, so
// that a test of the window fails on it. Convert and Reset tell converted what each row's input
// read; a Convert that writes its row has announcer speak what it converted and the results, and
// Reset has it say that the fields are cleared. Messages and boxes have window as their parent.
void bindCommands(QWidget& window, const WindowWidgets& widgets, FieldStore& fields,
    ConvertedInputs& converted, ResultAnnouncer& announcer, const FormServices& services);

} // namespace quillomat
