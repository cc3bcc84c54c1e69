#pragma once
// The staff dashboard of waiters and managers, opened after their sign-in: a dark title bar with the
// restaurant and the staff member, one tab per module the account may use, and the chosen module's page.
// The title bar's menu button opens the side menu as a drawer along the left edge. A page built for the
// desktop or the narrow layout is built again when the window's width crosses the breakpoint. Back (Esc, the
// mouse's back button) closes an open drawer; otherwise it pops the screen when a page lies below it;
// otherwise a second back within 2 s closes the application.
//
// The route binding registers the controller and hands it over. The screen may outlive it for a moment
// (its route has left and the widget awaits deletion); it then shows nothing more.

#include <QDateTime>
#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <optional>
#include <vector>

class QHBoxLayout;
class ElidedLabel;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class SideDrawer;
#include "features/waiter/controller/waiter_dashboard_controller.h"

class WaiterDashboardScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kExitWindowMs = 2000;

    explicit WaiterDashboardScreen(WaiterDashboardController &controller, QWidget *parent = nullptr);

    WaiterDashboardController *controller() const { return _controller; }
    void handleBackRequest();
    QWidget *body() const { return _body; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildTitleBar();
    void refreshTitle();
    void refreshTabs();
    void refreshBody();

    SideDrawer *_drawer;
    QPointer<WaiterDashboardController> _controller;
    ElidedLabel *_restaurant = nullptr;
    QLabel *_staff = nullptr;
    QScrollArea *_strip = nullptr;
    QWidget *_tabs = nullptr;
    QVBoxLayout *_column = nullptr;
    QPointer<QWidget> _body;
    int _shownKey = -2;
    std::optional<QDateTime> _lastBack;
    std::vector<QPropertyNotifier> _notifiers;
};
