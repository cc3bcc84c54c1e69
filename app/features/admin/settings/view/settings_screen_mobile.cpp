#include "features/admin/settings/view/settings_screen_mobile.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/settings_card.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/route_access.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// Registers a factory that creates the settings controller on first lookup, when none is registered.
void ensureProfileControllerFactory()
{
    if (!Get::isRegistered<AdminProfileController>())
        Get::lazyPut<AdminProfileController>([] { return new AdminProfileController; });
}

// The menu card's padding, and the gap between a row's chevron and the row's right end.
constexpr int kMenuInset = Spacing::s4;
constexpr int kChevronInset = Spacing::s2;
constexpr int kChevronSize = 20;

struct MenuRow {
    const char *labelKey;
    const char *objectName;
    const QString &route;
    bool needsController;
};

// The restaurant's logo, name and the user's e-mail; a chevron when the card opens the profile form.
QPushButton *headerCard(const std::optional<CommonRestaurant> &place,
                        const std::optional<SessionState::User> &user, bool opensProfile)
{
    auto *header = new QPushButton;
    header->setObjectName(QStringLiteral("settingsHeaderCard"));
    header->setAccessibleName(trKey(QStringLiteral("profileSettings")));
    StyleRole::set(header, Style::Role::card);
    StyleRole::setState(header, Style::State::plain);
    auto *headerRow = new QHBoxLayout(header);
    // The logo starts at the menu card's inset and the chevron ends where the menu rows' chevrons end.
    headerRow->setContentsMargins(kMenuInset, Spacing::s3, kMenuInset + kChevronInset, Spacing::s3);
    headerRow->setSpacing(Spacing::s3);
    LogoAvatar *logo = LogoAvatar::tile(60, header);
    logo->setObjectName(QStringLiteral("settingsHeaderLogo"));
    logo->showLogo(place ? place->logoUrl.value_or(QString()) : QString(), QString());
    headerRow->addWidget(logo);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    auto *name = new QLabel(place ? place->name.value_or(QString()) : QString(), header);
    name->setObjectName(QStringLiteral("settingsHeaderName"));
    name->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    auto *email = new QLabel(user ? user->email.value_or(QString()) : QString(), header);
    email->setObjectName(QStringLiteral("settingsHeaderEmail"));
    // Inside a button a label would take the button's text colour (white); these read as page text.
    for (QLabel *label : {name, email}) {
        label->setForegroundRole(QPalette::WindowText);
        texts->addWidget(label);
    }
    headerRow->addLayout(texts, 1);
    if (opensProfile) {
        auto *chevron = new IconView(AppIcon::chevronRight, AppTheme::grey, kChevronSize, header);
        chevron->setObjectName(QStringLiteral("headerChevron"));
        headerRow->addWidget(chevron);
    }
    // A button sizes itself by its own text; the card keeps the height of its logo.
    const QMargins margins = headerRow->contentsMargins();
    header->setMinimumHeight(logo->height() + margins.top() + margins.bottom());
    return header;
}

} // namespace

SettingsScreenMobile::SettingsScreenMobile(QWidget *parent) : QWidget(parent)
{
    // The header card and the menu scroll together on a short window.
    auto *body = new QWidget;
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsMenuScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto *column = new QVBoxLayout(body);
    const SessionState &session = SessionState::instance();
    const auto place = session.currentRestaurant();
    const auto user = session.currentUser();
    // The card opens the profile form only for a role that may change the profile.
    const bool opensProfile = RouteAccess::mayOpen(PageRoutes::editAdminInfo);
    QPushButton *header = headerCard(place, user, opensProfile);
    if (opensProfile)
        connect(header, &QPushButton::clicked, this, [] {
            ensureProfileControllerFactory();
            Navigator::instance().to(PageRoutes::editAdminInfo);
        });
    column->addWidget(header);

    const MenuRow rows[] = {
        {"profileSettings", "rowProfileSettings", PageRoutes::editAdminInfo, true},
        {"settingsRowQrUpi", "rowQrAndUpi", PageRoutes::qrUpload, true},
        {"tableQrTheme", "rowTableQrTheme", PageRoutes::tableQrTheme, true},
        {"grTitle", "rowGoogleReview", PageRoutes::googleReview, false},
        {"lyTitle", "rowLoyalty", PageRoutes::loyalty, false},
        {"userDetails", "rowUserDetails", PageRoutes::adminInfo, false},
        {"language", "rowLanguage", PageRoutes::language, false},
        {"operatingHours", "rowOperatingHours", PageRoutes::operatingHours, true},
        {"waitersAndStaffManagement", "rowWaitersAndStaff", PageRoutes::waiters, false},
        {"customerSupport", "rowSupport", PageRoutes::adminSupport, false},
        {"aboutTunzo", "rowAboutTunzo", PageRoutes::aboutTunzo, false},
    };
    auto *menu = new SettingsCard(true, this);
    menu->setObjectName(QStringLiteral("settingsMenu"));
    menu->content()->setContentsMargins(kMenuInset, kMenuInset, kMenuInset, kMenuInset);
    menu->content()->setSpacing(Spacing::s1);
    bool first = true;
    for (const MenuRow &row : rows) {
        if (!RouteAccess::mayOpen(row.route))
            continue;
        // A thin line between two rows.
        if (!first) {
            auto *line = new QFrame(menu);
            line->setFrameShape(QFrame::HLine);
            StyleRole::set(line, Style::Role::divider);
            menu->content()->addWidget(line);
        }
        first = false;
        // "&&" shows an "&"; a single one would mark a keyboard shortcut.
        const QString label = trKey(QString::fromLatin1(row.labelKey));
        auto *entry = new QPushButton(QString(label).replace(u'&', QStringLiteral("&&")));
        entry->setObjectName(QString::fromLatin1(row.objectName));
        entry->setAccessibleName(label);
        StyleRole::set(entry, Style::Role::option);
        // The chevron stands at the row's right end; taps on it are the row's.
        auto *chevron = new IconView(AppIcon::chevronRight, AppTheme::grey, kChevronSize, entry);
        chevron->setObjectName(QStringLiteral("rowChevron"));
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *trailing = new QHBoxLayout(entry);
        trailing->setContentsMargins(0, 0, kChevronInset, 0);
        trailing->addStretch(1);
        trailing->addWidget(chevron);
        const QString route = row.route;
        const bool needsController = row.needsController;
        connect(entry, &QPushButton::clicked, this, [route, needsController] {
            if (needsController)
                ensureProfileControllerFactory();
            Navigator::instance().to(route);
        });
        menu->content()->addWidget(entry);
    }
    column->addWidget(menu);
    column->addStretch(1);
    // The menu card's border insets its rows; the borderless header card's chevron steps in as far.
    menu->ensurePolished();
    const QMargins insets = header->layout()->contentsMargins();
    header->layout()->setContentsMargins(insets.left(), insets.top(),
                                         insets.right() + menu->contentsMargins().right(), insets.bottom());
}
