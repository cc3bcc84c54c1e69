/*
 * Builds one button for each staff section that has a bottom tab and keeps the buttons in step
 * with the session. Session changes run refresh(), which decides whether the bar is shown and
 * restyles every button for the selected section. Taps do not restyle anything themselves: they go
 * through StaffNavigation, and the highlight follows once the session's selected screen changes.
 * The named tap methods take the same path as a click.
 */
#include "gui/frame/admin_bottom_nav_bar.h"

#include "gui/frame/staff_navigation.h"
#include "gui/frame/staff_sections.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

// The sections with a bottom-bar tab, in the table's order.
QVector<StaffSection> tabSections()
{
    // The constructor and refresh() both call this and match buttons to sections by position, so
    // the table must yield the same rows in the same order for as long as a bar exists.
    QVector<StaffSection> tabs;
    for (const StaffSection &row : staffSections())
        if (row.bottomTab)
            tabs.push_back(row);
    return tabs;
}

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
    row->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s2, Spacing::s1);
    for (const StaffSection &entry : tabSections()) {
        const StaffSection::BottomTab &tab = *entry.bottomTab;
        auto *button = new HoverWidget(_tabs);
        button->setObjectName(QString::fromLatin1(tab.objectName));
        const QString text = trKey(QString::fromLatin1(tab.labelKey));
        button->setAccessibleName(text);
        auto *column = new QVBoxLayout(button);
        column->setContentsMargins(0, Spacing::hair, 0, Spacing::hair);
        column->setSpacing(Spacing::hair);
        auto *pill = new QWidget(button);
        // refresh() finds the pill by this name, as it does the label by "navLabel"; renaming
        // either here alone would give it a null pointer.
        pill->setObjectName(QStringLiteral("navPill"));
        pill->setFixedSize(56, 30);
        pill->setAttribute(Qt::WA_StyledBackground);
        StyleRole::set(pill, Style::Role::navPill);
        auto *pillLayout = new QHBoxLayout(pill);
        pillLayout->setContentsMargins(0, 0, 0, 0);
        // The icon has no name: refresh() takes the button's IconView by type, so a second
        // IconView in the button would make that lookup ambiguous.
        pillLayout->addWidget(new IconView(tab.idleIcon, AppTheme::navGrey, 22, pill), 0, Qt::AlignCenter);
        column->addWidget(pill, 0, Qt::AlignHCenter);
        auto *label = new QLabel(text, button);
        label->setObjectName(QStringLiteral("navLabel"));
        // The font is set before anything polishes the label: a later polish falls back to the font the
        // label had at its first one, and the style sheet makes the chosen tab's label bold on top of it.
        label->setFont(AppTheme::font(AppTheme::textCaption, QFont::Medium, AppTheme::navFontFamily));
        StyleRole::set(label, Style::Role::navLabel);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
        row->addWidget(button, 1);
        _tabButtons << button;
        // Copied out for the lambda, because the entry refers into a temporary list that is gone
        // once the loop ends.
        const HomeScreenType section = entry.section;
        connect(button, &HoverWidget::tapped, this, [this, section] { tap(section); });
        button->setOnTap([] {});
    }

    const auto again = [this] { refresh(); };
    SessionState &session = SessionState::instance();
    // The returned notifier must be kept, since destroying it ends the subscription. The vector is
    // a member, so the subscriptions end with the bar and cannot call a deleted one.
    _notifiers.push_back(session.bindableSelectedScreen().addNotifier(again));
    _notifiers.push_back(session.bindableIsAdminHomeInitialized().addNotifier(again));
    _notifiers.push_back(session.bindableHasAdminHome().addNotifier(again));
    _notifiers.push_back(session.bindableCurrentUser().addNotifier(again));
    // addNotifier() reports later changes only, so the first state is applied here.
    refresh();
}

void AdminBottomNavBar::refresh()
{
    _tabsShown = StaffNavigation::showsAdminBottomBar();
    _tabs->setVisible(_tabsShown);
    // The extra pixel is for the grey line that paintEvent() draws along the top. At height 0 the
    // bar takes no space in the surrounding layout, which hiding the inner row alone would not
    // achieve.
    setFixedHeight(_tabsShown ? AppTheme::bottomBarHeight + 1 : 0);
    const HomeScreenType section = currentSection();
    const QVector<StaffSection> tabs = tabSections();
    for (int i = 0; i < _tabButtons.size(); ++i) {
        const StaffSection::BottomTab &tab = *tabs[i].bottomTab;
        // When the selected section has no bottom tab, no button matches and all of them are drawn
        // idle.
        const bool active = tabs[i].section == section;
        QWidget *b = _tabButtons[i];
        b->setProperty("active", active);
        auto *icon = b->findChild<IconView *>();
        icon->setIcon(active ? tab.activeIcon : tab.idleIcon);
        icon->setColour(active ? AppTheme::primary : AppTheme::navGrey);
        icon->setScale(active ? 1.08 : 1.0);
        StyleRole::setState(b->findChild<QWidget *>(QStringLiteral("navPill")), Style::State::selected,
                            active);
        auto *label = b->findChild<QLabel *>(QStringLiteral("navLabel"));
        StyleRole::setState(label, Style::State::selected, active);
    }
    // The bar paints its own background depending on _tabsShown, so it needs a repaint besides the
    // changes to its children.
    update();
}

void AdminBottomNavBar::tap(HomeScreenType section)
{
    // The section's feature starts afresh (POS empties the counter bill, Orders clears the board's filters),
    // also when its tab is already active.
    StaffNavigation::changeSectionThen(this, [section] {
        SessionState::instance().announceSectionChosen(section);
        // Compared inside the callback, after the announcement, so it uses the section selected at
        // that moment and not the one at the time of the tap.
        if (currentSection() != section)
            StaffNavigation::switchSection(section, staffSection(section).route);
    });
}

void AdminBottomNavBar::tapHome()
{
    tap(HomeScreenType::dashboard);
}

void AdminBottomNavBar::tapPos()
{
    tap(HomeScreenType::pos);
}

void AdminBottomNavBar::tapOrders()
{
    tap(HomeScreenType::order);
}

void AdminBottomNavBar::tapSettings()
{
    tap(HomeScreenType::settings);
}

void AdminBottomNavBar::paintEvent(QPaintEvent *)
{
    if (!_tabsShown)
        return;
    QPainter p(this);
    p.fillRect(rect(), AppTheme::white);
    p.fillRect(QRect(0, 0, width(), 1), AppTheme::lightGrey);
}
