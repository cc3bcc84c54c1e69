#pragma once
// The administrator's bottom navigation: the sections with a bottom tab in the staff sections table (Home,
// POS, Orders and Settings), each replacing the whole page stack with its section. POS empties the counter
// bill and Orders clears the board's filters first, also when the tab is already active. Empty unless an
// administrator is signed in and the dashboard has initialised.

#include "core/utils/home_screen_type.h"

#include <QProperty>
#include <QWidget>
#include <vector>

class AdminBottomNavBar : public QWidget
{
    Q_OBJECT
public:
    explicit AdminBottomNavBar(QWidget *parent = nullptr);

    bool areTabsShown() const { return _tabsShown; }
    void tapHome();
    void tapPos();
    void tapOrders();
    void tapSettings();
    // Replaces the page stack with `section` unless it is shown; its feature starts afresh either way.
    void tap(HomeScreenType section);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refresh();

    QWidget *_tabs;
    bool _tabsShown = false;
    std::vector<QPropertyNotifier> _notifiers;
    QList<QWidget *> _tabButtons;
};
