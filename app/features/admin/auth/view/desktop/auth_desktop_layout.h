#pragma once
// The desktop layout of the sign-in flow's pages: the banner panel on the left and the form on the right,
// each taking half of the width.

#include <QWidget>

class AuthDesktopLayout : public QWidget
{
    Q_OBJECT
public:
    AuthDesktopLayout(QWidget *banner, QWidget *form, QWidget *parent = nullptr);
};
