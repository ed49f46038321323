// The addresses that menu items, buttons and the share picture open in the user's browser or mail
// program. They are fixed when the program is built.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include <QUrl>

#include "ui/platform/form_services.h"

namespace quillomat {

struct LinkTarget {
    std::string_view element; // the objectName of the element whose click opens it: "About"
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

// About, Contact, RigzoneConversion, Check4updates, Command1 (Report Bugs) and Image3 (share).
std::span<const LinkTarget> linkTargets();

// Hands the address to the platform and returns at once; throws LinkError when nothing opened it.
void openLink(const LinkTarget& target, const FormServices& services);

} // namespace quillomat
