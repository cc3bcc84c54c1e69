#pragma once
// The admin home page, opened after an admin sign-in.

#include <QWidget>

class AdminDashboardScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AdminDashboardScreen(QWidget *parent = nullptr);
};
