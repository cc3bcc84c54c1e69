#include "gui/frame/admin_bottom_nav_bar.h"

#include "gui/frame/staff_navigation.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "platform/page_routes.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

struct Tab {
    const char *name;
    const char *label;
    AppIcon activeIcon;
    AppIcon idleIcon;
    HomeScreenType section;
};

const Tab kTabs[] = {
    {"navHome", "Home", AppIcon::home, AppIcon::homeOutline, HomeScreenType::dashboard},
    {"navPos", "POS", AppIcon::pointOfSale, AppIcon::pointOfSale, HomeScreenType::pos},
    {"navOrders", "Orders", AppIcon::receipt, AppIcon::receipt, HomeScreenType::order},
    {"navSettings", "Settings", AppIcon::settings, AppIcon::settings, HomeScreenType::settings},
};

HomeScreenType currentSection()
{
    return SessionState::instance().selectedScreen();
}

} // namespace

AdminBottomNavBar::AdminBottomNavBar(QWidget *parent) : QWidget(parent), _tabs(new QWidget(this))
{
    setObjectName(QStringLiteral("adminBottomNavBar"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_tabs);
    _tabs->setFixedHeight(AppTheme::bottomBarHeight);
    auto *row = new QHBoxLayout(_tabs);
    row->setContentsMargins(8, 4, 8, 4);
    for (const Tab &tab : kTabs) {
        auto *button = new HoverWidget(_tabs);
        button->setObjectName(QString::fromLatin1(tab.name));
        button->setAccessibleName(QString::fromLatin1(tab.label));
        auto *column = new QVBoxLayout(button);
        column->setContentsMargins(0, 2, 0, 2);
        column->setSpacing(2);
        auto *pill = new QWidget(button);
        pill->setObjectName(QStringLiteral("navPill"));
        pill->setFixedSize(56, 30);
        pill->setAttribute(Qt::WA_StyledBackground);
        auto *pillLayout = new QHBoxLayout(pill);
        pillLayout->setContentsMargins(0, 0, 0, 0);
        pillLayout->addWidget(new IconView(tab.idleIcon, AppTheme::navGrey, 22, pill), 0, Qt::AlignCenter);
        column->addWidget(pill, 0, Qt::AlignHCenter);
        auto *label = new QLabel(QString::fromLatin1(tab.label), button);
        label->setObjectName(QStringLiteral("navLabel"));
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
        row->addWidget(button, 1);
        _tabButtons << button;
    }
    connect(static_cast<HoverWidget *>(_tabButtons[0]), &HoverWidget::tapped, this,
            &AdminBottomNavBar::tapHome);
    connect(static_cast<HoverWidget *>(_tabButtons[1]), &HoverWidget::tapped, this,
            &AdminBottomNavBar::tapPos);
    connect(static_cast<HoverWidget *>(_tabButtons[2]), &HoverWidget::tapped, this,
            &AdminBottomNavBar::tapOrders);
    connect(static_cast<HoverWidget *>(_tabButtons[3]), &HoverWidget::tapped, this,
            &AdminBottomNavBar::tapSettings);
    for (QWidget *b : std::as_const(_tabButtons))
        static_cast<HoverWidget *>(b)->setOnTap([] {});

    const auto again = [this] { refresh(); };
    SessionState &session = SessionState::instance();
    _notifiers.push_back(session.bindableSelectedScreen().addNotifier(again));
    _notifiers.push_back(session.bindableIsAdminHomeInitialized().addNotifier(again));
    _notifiers.push_back(session.bindableHasAdminHome().addNotifier(again));
    _notifiers.push_back(session.bindableCurrentUser().addNotifier(again));
    refresh();
}

void AdminBottomNavBar::refresh()
{
    _tabsShown = StaffNavigation::showsAdminBottomBar();
    _tabs->setVisible(_tabsShown);
    setFixedHeight(_tabsShown ? AppTheme::bottomBarHeight + 1 : 0);
    const HomeScreenType section = currentSection();
    for (int i = 0; i < _tabButtons.size(); ++i) {
        const bool active = kTabs[i].section == section;
        QWidget *b = _tabButtons[i];
        b->setProperty("active", active);
        auto *icon = b->findChild<IconView *>();
        icon->setIcon(active ? kTabs[i].activeIcon : kTabs[i].idleIcon);
        icon->setColour(active ? AppTheme::primary : AppTheme::navGrey);
        icon->setScale(active ? 1.08 : 1.0);
        b->findChild<QWidget *>(QStringLiteral("navPill"))
            ->setStyleSheet(active ? QStringLiteral("#navPill { background: %1; border-radius: 15px; }")
                                         .arg(AppTheme::css(AppTheme::withOpacity(AppTheme::primary, 0.12)))
                                   : QStringLiteral("#navPill { background: transparent; }"));
        auto *label = b->findChild<QLabel *>(QStringLiteral("navLabel"));
        label->setFont(AppTheme::font(11, active ? QFont::Bold : QFont::Medium, AppTheme::navFontFamily));
        label->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(active ? AppTheme::primary : AppTheme::navGrey)));
    }
    update();
}

void AdminBottomNavBar::tapHome()
{
    if (currentSection() != HomeScreenType::dashboard)
        StaffNavigation::switchSection(HomeScreenType::dashboard, PageRoutes::adminDashboard);
}

void AdminBottomNavBar::tapPos()
{
    // The counter bill starts afresh, also when POS is already the active tab.
    SessionState::instance().announceSectionChosen(HomeScreenType::pos);
    if (currentSection() != HomeScreenType::pos)
        StaffNavigation::switchSection(HomeScreenType::pos, PageRoutes::manualBilling);
}

void AdminBottomNavBar::tapOrders()
{
    // The board's filters are cleared, also when Orders is already the active tab.
    SessionState::instance().announceSectionChosen(HomeScreenType::order);
    if (currentSection() != HomeScreenType::order)
        StaffNavigation::switchSection(HomeScreenType::order, PageRoutes::orders);
}

void AdminBottomNavBar::tapSettings()
{
    if (currentSection() != HomeScreenType::settings)
        StaffNavigation::switchSection(HomeScreenType::settings, PageRoutes::settings);
}

void AdminBottomNavBar::paintEvent(QPaintEvent *)
{
    if (!_tabsShown)
        return;
    QPainter p(this);
    p.fillRect(rect(), AppTheme::white);
    p.fillRect(QRect(0, 0, width(), 1), AppTheme::lightGrey);
}
