/*
 * Builds the staff drawer: a fixed logo block above a scrolling list of entries. The constructor
 * lays out the frame once, and rebuild() fills the list from the session, at the start and again
 * on three session signals. A click on a section row announces and switches the section, and the
 * resulting session change leads back to rebuild(), which draws the new selection. Rows hold no
 * state of their own, so nothing kept in a row survives a change.
 */
#include "gui/frame/left_menu_drawer.h"

#include "gui/frame/drawer_entries.h"
#include "gui/frame/drawer_menu_item.h"
#include "gui/frame/logout_confirmation.h"
#include "gui/frame/staff_navigation.h"
#include "gui/frame/staff_sections.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// The icon tile keeps its size while the texts take the remaining width through their stretch of
// 1.
QWidget *logoBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("drawerLogo"));
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(Spacing::s4, Spacing::s5, Spacing::s4, Spacing::s5);
    row->setSpacing(Spacing::s2);
    auto *tile = new IconView(AppIcon::restaurantMenu, AppTheme::white, 22, block);
    tile->setFixedSize(40, 40);
    tile->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(tile, Style::Role::tile);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    auto *title = new QLabel(trKey(QStringLiteral("TUNZo")), block);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    StyleRole::set(title, Style::Role::onDrawer);
    auto *subtitle = new QLabel(trKey(QStringLiteral("appSubTitle")), block);
    subtitle->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(subtitle, Style::Role::onDrawerMuted);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    return block;
}

// Gives each row a stable object name. An entry without a section is the logout entry and becomes
// "drawerEntry_logout".
QString entryName(const DrawerEntry &entry)
{
    return QStringLiteral("drawerEntry_") +
           (entry.section ? HomeScreenTypeX::name(*entry.section) : QStringLiteral("logout"));
}

} // namespace

LeftMenuDrawer::LeftMenuDrawer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("leftMenuDrawer"));
    setFixedWidth(AppTheme::drawerWidth);
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::drawer);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(logoBlock(this));

    // Only the entries scroll: the logo sits outside this area, which takes the height left over.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("drawerEntries"));
    _entries = new QVBoxLayout(list);
    _entries->setContentsMargins(Spacing::s2, 0, Spacing::s2, Spacing::s4);
    _entries->setSpacing(Spacing::s1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    SessionState &session = SessionState::instance();
    // The list deduces one pointer type for its signals, so a signal with a different signature
    // would need a connect of its own.
    for (auto signal : {&SessionState::selectedScreenChanged, &SessionState::currentUserChanged,
                        &SessionState::isCustomerModeChanged})
        connect(&session, signal, this, &LeftMenuDrawer::rebuild);
    // The signals report changes only, so the first filling is done by hand.
    rebuild();
}

void LeftMenuDrawer::rebuild()
{
    // A row may be running its click when the section changes: it goes once its handler has returned.
    // Taken off the menu at once, so that nothing finds the old row meanwhile.
    clearLayoutLater(_entries);
    const SessionState &session = SessionState::instance();
    for (const DrawerEntry &entry : DrawerEntries::forSession(session)) {
        // The test for a section comes first, as the logout entry has none to dereference; that
        // row is never marked as selected.
        const bool selected = entry.section && *entry.section == session.selectedScreen();
        const QPixmap icon = entry.icon ? entry.icon->pixmap(QSize(22, 22), AppTheme::white)
                                        : AppIcons::pixmap(AppIcon::logout, AppTheme::white, 22);
        auto *row = new DrawerMenuItem(icon, entry.label, selected);
        row->setObjectName(entryName(entry));
        _entries->addWidget(row);
        // Logout neither emits closeRequested nor changes the section; it only opens the question.
        if (!entry.section) {
            connect(row, &QAbstractButton::clicked, this, &LogoutConfirmation::ask);
            continue;
        }
        // Copied for the handler, because `entry` refers into a list that is gone once this loop
        // ends, long before a click.
        const HomeScreenType section = *entry.section;
        const QString route = entry.route;
        connect(row, &QAbstractButton::clicked, this, [this, section, route] {
            Q_EMIT closeRequested();
            // The section's feature starts afresh (the counter empties its cart, the board resets and
            // reloads); a feature whose controller is not registered has nothing to reset.
            StaffNavigation::changeSectionThen(this, [section, route] {
                // The announcement goes out before the switch, so listeners are told of the choice
                // while the former section is still the selected one.
                SessionState::instance().announceSectionChosen(section);
                StaffNavigation::switchSection(section, route);
            });
        });
    }
    // Keeps a short list at the top instead of spreading its rows over the height.
    _entries->addStretch(1);
}
