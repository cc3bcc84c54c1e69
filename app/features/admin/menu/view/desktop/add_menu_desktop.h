#pragma once
// The menu item form on a wide window: the admin header (from 1024 logical pixels), the page header with
// the title, "Save" or "Update" and the close button, then the fields two to a line (one from below 600
// pixels), the variants editor and the image field.

#include <QWidget>

class AppMenuController;

class AddMenuDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit AddMenuDesktop(AppMenuController *controller, QWidget *parent = nullptr);
};
