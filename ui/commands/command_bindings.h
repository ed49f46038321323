// Connects the window's clickable elements to their commands. Elements are found by objectName,
// so the binding knows nothing of how the window is laid out.
#pragma once

#include "core/field_store.h"
#include "ui/platform/form_services.h"

class QWidget;

namespace quillomat {

class ConvertedInputs;
class ResultAnnouncer;

// Binds the Click of every element of the binding table among window's children: the Convert
// buttons, Reset, the two Exits and the links. Nothing else is connected. An element that is missing
// or cannot be clicked is reported with qWarning, so that a test of the window fails on it. Convert
// and Reset tell converted what each row's input read; a Convert that writes its row has announcer
// speak what it converted and the results, and Reset has it say that the fields are cleared.
void bindCommands(QWidget& window, FieldStore& fields, ConvertedInputs& converted, ResultAnnouncer& announcer,
    const FormServices& services);

} // namespace quillomat
