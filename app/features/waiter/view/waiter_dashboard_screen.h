#pragma once
// The staff dashboard of waiters and managers, opened after their sign-in.

#include <QWidget>

class WaiterDashboardScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WaiterDashboardScreen(QWidget *parent = nullptr);
};
