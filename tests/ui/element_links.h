#pragma once

// The link each element opens, beside the element's name as the window names it ("About",
// "Image3"), through the command that the layout table gives the element.
#include <string_view>
#include <vector>

#include <QString>

#include "ui/commands/web_links.h"
#include "ui/layout/layout_tables.h"

namespace quillomat::test {

struct ElementLink {
    std::string_view element;
    const LinkTarget* target;
};

// The menu items, side buttons and pictures whose click opens a link, in the layout's order.
inline std::vector<ElementLink> elementLinks()
{
    std::vector<ElementLink> links;
    const auto add = [&links](std::string_view element, ClickCommand command) {
        if (const LinkTarget* target = linkTargetOf(command)) {
            links.push_back({element, target});
        }
    };
    for (const layout::MenuItem& item : layout::menuItems()) {
        add(item.name, item.command);
    }
    for (const layout::SideButton& button : layout::sideButtons()) {
        add(button.name, button.command);
    }
    for (const layout::Picture& picture : layout::pictures()) {
        if (picture.command) {
            add(picture.name, *picture.command);
        }
    }
    return links;
}

inline QString elementName(const ElementLink& link)
{
    return QString::fromUtf8(link.element.data(), static_cast<qsizetype>(link.element.size()));
}

// The link that the element named element opens; nullptr where it opens none.
inline const LinkTarget* linkOfElement(const QString& element)
{
    for (const ElementLink& link : elementLinks()) {
        if (elementName(link) == element) {
            return link.target;
        }
    }
    return nullptr;
}

} // namespace quillomat::test
