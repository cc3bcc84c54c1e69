#pragma once
// The menu item form on a narrow window: the sub-screen app bar with its back arrow, the title and "Save"
// (in both modes), then the fields one under another, the variants editor and the image field.

#include <QWidget>

class AppMenuController;

class AddMenuMobile : public QWidget
{
    Q_OBJECT
public:
    explicit AddMenuMobile(AppMenuController *controller, QWidget *parent = nullptr);
};
