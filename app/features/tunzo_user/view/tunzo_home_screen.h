#pragma once
// The customer home page, opened in customer mode.

#include <QWidget>

class TunzoHomeScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TunzoHomeScreen(QWidget *parent = nullptr);
};
