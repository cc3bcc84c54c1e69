#pragma once
// The add/edit page of one table, on top of the page that opened it. It registers a tables controller when
// none is, shows the desktop form from 1024 logical pixels and the mobile one below, and asks the
// controller to empty the form shortly after the page is left in any way.

#include <QPointer>
#include <QWidget>
#include <qcorotask.h>

class TablesController;

class AddTableScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AddTableScreen(QWidget *parent = nullptr);
    ~AddTableScreen() override;

    // Validates, then creates in add mode or edits (going back afterwards) in edit mode.
    static QCoro::Task<void> _onSave(QPointer<TablesController> controller);

private:
    TablesController *_controller;
};

// The desktop page: admin header when wide, the sub-page header with the save button, and the form.
class AddTableDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit AddTableDesktop(TablesController *controller, QWidget *parent = nullptr);
};

// The mobile page: the sub-screen app bar with "Save", and the stacked form.
class AddTableMobile : public QWidget
{
    Q_OBJECT
public:
    explicit AddTableMobile(TablesController *controller, QWidget *parent = nullptr);
};
