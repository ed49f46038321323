// The calculator's one window: nine groups of conversion rows, the side column, the credits block,
// the banner and the menu bar. It holds the 71 text fields and lends them to the core as a FieldStore.
#pragma once

#include <string>
#include <string_view>

#include <QMainWindow>

#include "core/field_store.h"
#include "ui/layout/layout_builder.h"
#include "ui/platform/form_services.h"

namespace quillomat {

class Form1 : public QMainWindow, public FieldStore {
    Q_OBJECT

public:
    explicit Form1(FormServices services = FormServices::system(), QWidget* parent = nullptr);

    // The field's text as UTF-8.
    [[nodiscard]] std::string read(FieldId field) const override;
    // Replaces the field's text; the window shows it as soon as the running command returns.
    void write(FieldId field, std::string_view text) override;

    [[nodiscard]] const FormServices& services() const { return m_services; }

private:
    FormServices m_services;
    WindowWidgets m_widgets{};
};

} // namespace quillomat
