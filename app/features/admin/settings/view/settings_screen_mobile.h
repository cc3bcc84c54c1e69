#pragma once
// The narrow settings page: a header card with the restaurant and the user's e-mail, then a menu whose rows
// open each setting as a page of its own.

#include <QWidget>

class SettingsScreenMobile : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsScreenMobile(QWidget *parent = nullptr);
};
