#include "features/waiter/view/waiter_dashboard_screen.h"

#include "core/utils/clock.h"
#include "features/waiter/controller/waiter_dashboard_controller.h"
#include "features/waiter/view/waiter_tab_bodies.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/side_drawer.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/elided_label.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "session/session_state.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Drawn in the white the style sheet gives the bar's buttons; named for screen readers by its tooltip.
QToolButton *titleButton(const QString &name, AppIcon icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new GlyphButton(icon, 24, parent);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    StyleRole::set(button, Style::Role::onPrimary);
    return button;
}

} // namespace

WaiterDashboardScreen::WaiterDashboardScreen(WaiterDashboardController &controller, QWidget *parent)
    : QWidget(parent), _drawer(new SideDrawer(this, QStringLiteral("staffDrawer"))), _controller(&controller)
{
    setObjectName(QStringLiteral("waiterDashboardScreen"));
    setFocusPolicy(Qt::StrongFocus);

    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _column->addWidget(buildTitleBar());
    _strip = new QScrollArea(this);
    _strip->setObjectName(QStringLiteral("staffTabStrip"));
    _strip->setWidgetResizable(true);
    _strip->setFrameShape(QFrame::NoFrame);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setFixedHeight(60);
    StyleRole::set(_strip, Style::Role::surface);
    _column->addWidget(_strip);
    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    StyleRole::set(divider, Style::Role::rule);
    _column->addWidget(divider);

    SessionState &session = SessionState::instance();
    if (!session.currentUser()) {
        // Nobody is signed in: the shell shows nothing and sends the user to sign in.
        QTimer::singleShot(0, this, [] { Navigator::instance().offAll(PageRoutes::login); });
        _strip->hide();
        return;
    }
    _notifiers.push_back(_controller->selectedTab.addNotifier([this] {
        refreshTabs();
        refreshBody();
    }));
    _notifiers.push_back(session.bindableCurrentUser().addNotifier([this] {
        refreshTitle();
        refreshTabs();
        refreshBody();
    }));
    _notifiers.push_back(session.bindableCurrentRestaurant().addNotifier([this] { refreshTitle(); }));
    refreshTitle();
    refreshTabs();
    refreshBody();
}

QWidget *WaiterDashboardScreen::buildTitleBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("staffTitleBar"));
    // The staff shell's bar is as dark as the navigation drawer it opens.
    bar->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(bar, Style::Role::drawer);
    bar->setFixedHeight(AppTheme::headerBarHeight + 4);
    auto *menu = titleButton(QStringLiteral("staffMenuButton"), AppIcon::menu,
                             QStringLiteral("Open Navigation Menu"), bar);
    connect(menu, &QToolButton::clicked, _drawer, &SideDrawer::open);
    auto *bell = titleButton(QStringLiteral("staffBellButton"), AppIcon::bell,
                             QStringLiteral("Notification Settings"), bar);
    // Cut with an ellipsis to the room the bar has: a long name never widens the window.
    _restaurant = new ElidedLabel(QString(), bar);
    _restaurant->setObjectName(QStringLiteral("staffRestaurantName"));
    _restaurant->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(_restaurant, Style::Role::onDrawer);
    _staff = new QLabel(bar);
    _staff->setObjectName(QStringLiteral("staffLine"));
    StyleRole::set(_staff, Style::Role::onDrawerMuted);
    auto *badge = new QLabel(QStringLiteral("STAFF"), bar);
    badge->setObjectName(QStringLiteral("staffBadge"));
    badge->setFont(AppTheme::font(AppTheme::textMicro, QFont::Bold));
    StyleRole::set(badge, Style::Role::solid);
    StyleRole::setTone(badge, Style::Tone::primary);
    auto *staffRow = new QHBoxLayout;
    staffRow->addWidget(_staff);
    staffRow->addWidget(badge);
    staffRow->addStretch();
    auto *titles = new QVBoxLayout;
    titles->setSpacing(Spacing::hair);
    titles->addWidget(_restaurant);
    titles->addLayout(staffRow);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s3, Spacing::s1);
    row->addWidget(menu);
    row->addLayout(titles, 1);
    row->addWidget(bell);
    return bar;
}

void WaiterDashboardScreen::refreshTitle()
{
    const auto restaurant = SessionState::instance().currentRestaurant();
    const QString name =
        restaurant && restaurant->name ? *restaurant->name : QStringLiteral("TUNZO Restaurant");
    _restaurant->setFullText(name);
    const auto user = SessionState::instance().currentUser();
    const QString username = user && user->username ? *user->username : QStringLiteral("Waiter");
    const QString mobile = user && user->mobile ? *user->mobile : QString();
    _staff->setText(QStringLiteral("Staff: ") + username + QStringLiteral(" (") + mobile +
                    QStringLiteral(")"));
}

void WaiterDashboardScreen::refreshTabs()
{
    if (!_controller)
        return;
    const QList<StaffModule> granted = _controller->grantedModules();
    _strip->setVisible(!granted.isEmpty());
    auto *tabs = new QWidget;
    auto *row = new QHBoxLayout(tabs);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    row->setSpacing(Spacing::s2);
    // One tab is checked at a time, however it is pressed: a screen reader toggles a tab instead of clicking
    // it, and the shown tab cannot be toggled off.
    auto *group = new QButtonGroup(tabs);
    group->setExclusive(true);
    for (StaffModule module : granted) {
        const int index = static_cast<int>(module);
        const bool selected = index == _controller->selectedTab.value();
        auto *button = new QToolButton(tabs);
        button->setObjectName(QStringLiteral("staffTab%1").arg(index));
        button->setText(WaiterDashboardController::tabLabel(module));
        button->setAccessibleName(button->text());
        button->setCheckable(true);
        button->setChecked(selected);
        StyleRole::set(button, Style::Role::tab);
        StyleRole::setState(button, Style::State::selected, selected);
        group->addButton(button);
        QPointer<WaiterDashboardController> c = _controller;
        connect(button, &QToolButton::clicked, button, [c, index] {
            if (c)
                c->switchTab(index);
        });
        // A reader's toggle checks the tab without a click. Queued: switching rebuilds the tabs, and the
        // group must not lose this button while it is toggling it.
        connect(
            button, &QToolButton::toggled, button,
            [c, index](bool checked) {
                if (c && checked && c->selectedTab.value() != index)
                    c->switchTab(index);
            },
            Qt::QueuedConnection);
        row->addWidget(button);
    }
    row->addStretch();
    delete _strip->takeWidget();
    _strip->setWidget(tabs);
    _tabs = tabs;
}

void WaiterDashboardScreen::refreshBody()
{
    if (!_controller)
        return;
    const bool desktop = Helpers::isDesktop();
    const auto module = _controller->shownModule();
    // -1: the role may not use this shell; -3: nothing granted; otherwise the module and the layout.
    const bool layoutInKey = module && WaiterTabBodies::isBuiltForOneLayout(*module) && desktop;
    int key = !_controller->isRoleAllowed() ? -1
              : module                      ? static_cast<int>(*module) * 2 + (layoutInKey ? 1 : 0)
                                            : -3;
    if (key == _shownKey && _body)
        return;
    _shownKey = key;
    // Retired, not deleted: a resize that rebuilds the page may come from inside it.
    if (_body)
        retireLater(_body);
    if (key == -1) {
        auto *label = new QLabel(QStringLiteral("Unauthorized role"));
        label->setAlignment(Qt::AlignCenter);
        _body = label;
    } else if (key == -3) {
        auto *empty = new QWidget;
        auto *column = new QVBoxLayout(empty);
        column->addStretch();
        auto *lock = new IconView(AppIcon::lock, AppTheme::hintGrey, 64, empty);
        column->addWidget(lock, 0, Qt::AlignHCenter);
        auto *title = new QLabel(QStringLiteral("No Permissions Assigned"), empty);
        title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
        auto *hint =
            new QLabel(QStringLiteral("Please contact your restaurant admin to grant module access."), empty);
        StyleRole::set(hint, Style::Role::hint);
        for (QLabel *l : {title, hint})
            column->addWidget(l, 0, Qt::AlignHCenter);
        column->addStretch();
        _body = empty;
    } else {
        // The module's section is the current one: the side menu (the drawer's, the pages' opened from
        // here) marks it.
        SessionState::instance().setSelectedScreen(WaiterDashboardController::sectionOf(*module));
        _body = WaiterTabBodies::build(*module, desktop);
    }
    _body->setObjectName(_body->objectName().isEmpty() ? QStringLiteral("staffBody") : _body->objectName());
    _column->addWidget(_body, 1);
}

void WaiterDashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A page built for one layout is built again for the other once the window crosses the breakpoint:
    // a wide page never holds a narrowed window wide.
    if (SessionState::instance().currentUser())
        refreshBody();
}

void WaiterDashboardScreen::handleBackRequest()
{
    if (_drawer->isOpen()) {
        _drawer->close();
        return;
    }
    Navigator &navigator = Navigator::instance();
    if (navigator.routeStack().size() > 1 && navigator.currentPage() &&
        (navigator.currentPage() == this || navigator.currentPage()->isAncestorOf(this))) {
        navigator.back();
        return;
    }
    const QDateTime now = AppClock::now();
    if (!_lastBack || _lastBack->msecsTo(now) > kExitWindowMs) {
        _lastBack = now;
        Helpers::showSnackBar(QStringLiteral("Press back again to exit"), 2, SnackPosition::Bottom);
        return;
    }
    AppScaffold::exitApplication();
}

void WaiterDashboardScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        handleBackRequest();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WaiterDashboardScreen::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton) {
        handleBackRequest();
        return;
    }
    QWidget::mousePressEvent(event);
}
