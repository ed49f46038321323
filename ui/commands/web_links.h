// The addresses that menu items, buttons and the share picture open in the user's browser or mail
// program. They are fixed when the program is built.
#pragma once

#include <span>
#include <stdexcept>

#include <QUrl>

#include "ui/platform/form_services.h"
#include "ui/widgets/window_widgets.h"

namespace quillomat {

struct LinkTarget {
    ClickCommand command; // what a click on the elements that open it does: OpenAbout
    QUrl address;
};

// An address that could not be opened: error 53, whose what() is its heading; it carries the
// address for the message to name.
class LinkError : public std::runtime_error {
public:
    static constexpr int CannotOpen = 53;

    explicit LinkError(QUrl address);

    [[nodiscard]] static constexpr int number() noexcept { return CannotOpen; }
    [[nodiscard]] const QUrl& address() const noexcept { return m_address; }

private:
    QUrl m_address;
};

// About, Contact, Rigzone Conversion, Updates, Report Bugs and the share picture.
std::span<const LinkTarget> linkTargets();

// The target a click with command opens; nullptr where command opens no link (Reset, Exit).
const LinkTarget* linkTargetOf(ClickCommand command);

// Hands the address to the platform and returns at once; throws LinkError when nothing opened it.
void openLink(const LinkTarget& target, const FormServices& services);

} // namespace quillomat
