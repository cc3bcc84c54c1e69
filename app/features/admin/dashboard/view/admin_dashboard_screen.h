#pragma once
// The admin home page, opened after an admin sign-in and by the side menu's "Dashboard": the page frame on
// the home's light background, without a back button, around the dashboard body.

#include <QWidget>

class DashboardWidget;

class AdminDashboardScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AdminDashboardScreen(QWidget *parent = nullptr);

    DashboardWidget *body() const { return _body; }

private:
    DashboardWidget *_body;
};
