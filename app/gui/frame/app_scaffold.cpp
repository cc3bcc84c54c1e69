/*
 * Assembles a page from a column (app bar, announcements, a row with side menu and body, bottom
 * bar) and switches it between a narrow and a wide form. The constructor builds the lasting parts
 * and lays out narrow; each resize then goes through layoutFor(), which acts only when the width
 * crosses the limit. Back requests pass through a fixed chain in handleBackRequest(). The guest
 * header factory, the exit action and the time of the last back press are shared by all scaffolds
 * in the process.
 */
#include "gui/frame/app_scaffold.h"

#include "core/utils/clock.h"
#include "gui/frame/admin_bottom_nav_bar.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/announcement_banner_widget.h"
#include "gui/frame/left_menu_drawer.h"
#include "gui/frame/side_drawer.h"
#include "gui/frame/staff_navigation.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// One process-wide record of the back press that showed the exit hint.
std::optional<QDateTime> &lastBackPress()
{
    // Being shared, a hint shown by one scaffold also counts for a second press handled by
    // another.
    static std::optional<QDateTime> last;
    return last;
}

std::function<QWidget *(QWidget *)> &guestHeaderFactory()
{
    static std::function<QWidget *(QWidget *)> factory;
    return factory;
}

std::function<void()> &exitAction()
{
    static std::function<void()> action = [] { QCoreApplication::quit(); };
    return action;
}

// Climbs the parents because a press often lands on an inner widget, such as the viewport of a
// text edit. A combo box counts only while it is editable.
bool isTextInput(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
            qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
            return true;
        if (auto *combo = qobject_cast<const QComboBox *>(w); combo && combo->isEditable())
            return true;
    }
    return false;
}

} // namespace

void AppScaffold::setGuestHeader(std::function<QWidget *(QWidget *parent)> factory)
{
    guestHeaderFactory() = std::move(factory);
}

// An empty action restores quitting, so exitAction() always holds something callable; invoking an
// empty std::function would throw.
void AppScaffold::setExitAction(std::function<void()> action)
{
    exitAction() = action ? std::move(action) : [] { QCoreApplication::quit(); };
}

void AppScaffold::exitApplication()
{
    exitAction()();
}

void AppScaffold::resetLastBackPress()
{
    lastBackPress().reset();
}

AppScaffold::AppScaffold(QWidget *body, Options options, QWidget *parent)
    : QWidget(parent), _body(body), _options(options), _column(new QVBoxLayout(this)), _row(new QHBoxLayout),
      _drawer(new SideDrawer(this, QStringLiteral("scaffoldDrawer")))
{
    setObjectName(QStringLiteral("appScaffold"));
    StyleRole::setBackdrop(this, _options.backgroundColour);
    const SessionState &session = SessionState::instance();
    // Read once: a later change of session mode does not alter a scaffold that already exists.
    _customer = session.isCustomerMode();

    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    // A bar from the options is added once and stays; layoutFor() replaces only the built-in one.
    if (_options.appBar) {
        _appBar = _options.appBar;
        _appBar->setParent(this);
        _column->addWidget(_appBar);
    }
    _column->addWidget(new AnnouncementBannerWidget(this));
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(0);
    _column->addLayout(_row, 1);
    if (_body) {
        _body->setParent(this);
        _body->installEventFilter(this);
        _row->addWidget(_body, 1);
    }
    // A bar from the options wins even in customer mode; the built-in one needs staff mode and an
    // admin home.
    if (_options.bottomNavigationBar) {
        _bottom = _options.bottomNavigationBar;
        _bottom->setParent(this);
    } else if (!_customer && session.hasAdminHome()) {
        _bottom = new AdminBottomNavBar(this);
    }
    if (_bottom)
        _column->addWidget(_bottom);

    // Presses anywhere on the page outside text fields take the keyboard focus away; drags of a scroll bar
    // also close the snackbar. Neither takes the press from the controls beneath.
    qApp->installEventFilter(this);

    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Back), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto *shortcut = new QShortcut(keys, this);
        // Limits the keys to the scaffold holding the focus in itself or a child, so several
        // scaffolds in one window do not compete for them.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &AppScaffold::handleBackRequest);
    }
    // Gives the frame a complete narrow layout before the first resize event arrives.
    layoutFor(false);
}

QWidget *AppScaffold::builtInAppBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("scaffoldAppBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(bar, Style::Role::appBar);
    bar->setFixedHeight(AppTheme::appBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(Spacing::s1, 0, Spacing::s2, 0);
    if (_customer) {
        // With no factory installed the customer bar is left empty but keeps its height.
        if (const auto &guestHeader = guestHeaderFactory())
            row->addWidget(guestHeader(bar), 1);
        return bar;
    }
    auto *menu = new QToolButton(bar);
    menu->setObjectName(QStringLiteral("scaffoldMenuButton"));
    menu->setIcon(AppIcons::icon(AppIcon::menu, AppTheme::nearBlack));
    menu->setIconSize(QSize(24, 24));
    menu->setAutoRaise(true);
    menu->setToolTip(trKey(QStringLiteral("menu")));
    menu->setAccessibleName(menu->toolTip());
    connect(menu, &QToolButton::clicked, this, &AppScaffold::openDrawer);
    row->addWidget(menu);
    // An explicit option decides; otherwise the back button appears on every route that is not a
    // root route, judged when the bar is built.
    const bool back =
        _options.showBackButton.value_or(!PageRoutes::isRootRoute(Navigator::instance().currentRoute()));
    row->addWidget(new AdminHeaderWidget({.showBackButton = back, .inAppBar = true}, bar), 1);
    return bar;
}

void AppScaffold::layoutFor(bool wide)
{
    // _laidOut lets the constructor's first call through, since _wide already starts as false.
    if (_laidOut && wide == _wide)
        return;
    _laidOut = true;
    _wide = wide;
    if (!_options.appBar) {
        if (_appBar) {
            // Hidden at once so that it leaves the layout now, while deletion waits for the event
            // loop in case one of the bar's own events is still being handled.
            _appBar->hide();
            _appBar->deleteLater();
        }
        _appBar = nullptr;
        if (!wide && _options.isShowAppBar) {
            _appBar = builtInAppBar();
            // Index 0 puts the new bar above the announcement strip, which is already in the
            // column.
            _column->insertWidget(0, _appBar);
        }
    }
    _drawer->close();
    const bool sideShown = wide && !_customer;
    // Built on the first wide layout, then only shown or hidden, so the side widget keeps its
    // state across width changes.
    if (sideShown && !_side) {
        _side = _options.leftSideWidget ? _options.leftSideWidget() : new LeftMenuDrawer;
        _side->setParent(this);
        _row->insertWidget(0, _side);
    }
    if (_side)
        _side->setVisible(sideShown);
}

void AppScaffold::resizeEvent(QResizeEvent *)
{
    // A width of 1023 is narrow, 1024 is wide.
    layoutFor(width() >= kWideMinWidth);
}

bool AppScaffold::isDrawerOpen() const
{
    return _drawer->isOpen();
}

void AppScaffold::openDrawer()
{
    if (!_customer)
        _drawer->open();
}

void AppScaffold::closeDrawer()
{
    _drawer->close();
}

// The order matters: an open drawer takes the request first, then the page's onBack, then customer
// navigation, then staff navigation. Only when the last finds nothing to do does the exit
// countdown apply.
void AppScaffold::handleBackRequest()
{
    if (isDrawerOpen()) {
        closeDrawer();
        return;
    }
    if (_options.onBack) {
        _options.onBack();
        return;
    }
    if (_customer) {
        Navigator::instance().back();
        return;
    }
    if (StaffNavigation::backOrHome() != StaffNavigation::Fallback::none)
        return;
    const QDateTime now = AppClock::now();
    auto &last = lastBackPress();
    // After a hint at 0 ms, a press at 1500 ms or exactly 2000 ms exits, while one at 2500 ms
    // shows the hint again and starts a new window.
    if (!last || last->msecsTo(now) > kExitWindowMs) {
        last = now;
        showExitHint();
        return;
    }
    // The press that exits does not update the stored time.
    exitAction()();
}

void AppScaffold::showExitHint()
{
    Helpers::showSnackBar(trKey(QStringLiteral("pressBackAgainToExit")), 2, SnackPosition::Bottom);
}

bool AppScaffold::eventFilter(QObject *watched, QEvent *event)
{
    // As a filter on the application this sees events of every object; the widget test makes the
    // cast below valid.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *target = static_cast<QWidget *>(watched);
        if (target == this || isAncestorOf(target)) {
            if (qobject_cast<QScrollBar *>(target)) {
                Helpers::hideKeyboard();
            } else if (!isTextInput(target)) {
                // Only a focused text input loses the focus, so a button or list reached by
                // keyboard keeps it.
                if (QWidget *focused = QApplication::focusWidget(); focused && isTextInput(focused))
                    focused->clearFocus();
            }
        }
    }
    // Returning false lets the event continue to its target.
    return false;
}
