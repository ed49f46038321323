// The link table and opening a link.
#include "ui/commands/web_links.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QUrlQuery>

#include "core/number_text.h"
#include "ui/identity/link_addresses.h"
#include "ui/identity/release_text.h"
#include "ui/identity/title_text.h"

namespace quillomat {

namespace {

constexpr char kBugReportSubject[] = QUILLOMAT_PRODUCT_NAME " " QUILLOMAT_RELEASE_TEXT " bug report";

// A maker site configured with a trailing slash must not give "//about.html".
QUrl makerPage(const char* page)
{
    QString site = QString::fromUtf8(build::kMakerSite);
    while (site.endsWith(QLatin1Char('/'))) {
        site.chop(1);
    }
    return {site + QLatin1String(page)};
}

QUrl shareAddress()
{
    // The share text that Weibo puts beside the link is the window's title, for a Chinese audience.
    // Both values are encoded whole, ":" and "/" included, so that the share page gets the maker's
    // address as one value and not as part of its own.
    const QByteArray query = "url=" + QUrl::toPercentEncoding(QString::fromUtf8(build::kMakerSite))
        + "&title=" + QUrl::toPercentEncoding(QString::fromUtf8(layout::kTitleText));
    return QUrl::fromEncoded("https://service.weibo.com/share/share.php?" + query, QUrl::StrictMode);
}

QUrl bugReportAddress()
{
    QUrl address;
    address.setScheme(QStringLiteral("mailto"));
    address.setPath(QString::fromUtf8(build::kContactEmail));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromUtf8(kBugReportSubject));
    address.setQuery(query);
    return address;
}

} // namespace

LinkError::LinkError(QUrl address)
    : std::runtime_error(errorHeading(CannotOpen, "the link cannot be opened"))
    , m_address(std::move(address))
{
}

std::span<const LinkTarget> linkTargets()
{
    static const std::array<LinkTarget, 6> targets{{
        {ClickCommand::OpenAbout, makerPage("/about.html")},
        {ClickCommand::OpenContact, makerPage("/contact.html")},
        {ClickCommand::OpenRigzoneConversion, QUrl(QString::fromUtf8(build::kRigzoneUrl))},
        {ClickCommand::OpenUpdates, makerPage("/updates.html")},
        {ClickCommand::ReportBug, bugReportAddress()},
        {ClickCommand::Share, shareAddress()},
    }};
    return targets;
}

const LinkTarget* linkTargetOf(ClickCommand command)
{
    const auto targets = linkTargets();
    const auto target = std::ranges::find(targets, command, &LinkTarget::command);
    return target == targets.end() ? nullptr : &*target;
}

void openLink(const LinkTarget& target, const FormServices& services)
{
    if (!target.address.isValid() || !services.openUrl(target.address)) {
        throw LinkError(target.address);
    }
}

} // namespace quillomat
