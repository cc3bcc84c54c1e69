#pragma once
// Where every counter bill starts: the tables of the restaurant, desktop or mobile by the window's width.
// Once it is first shown (a staff shell builds its tab's page before showing it) the screen empties any bill
// left from an earlier visit; with the skip-table switch on it then opens the first table's bill by itself,
// once, as soon as a table is known.
//
// ManualBilling is the "/ManualBilling" page: this screen in the page frame, without a back button.

#include <QPointer>
#include <QWidget>

class ResponsiveSwitch;
class ManualBillController;

class ManualBillingTableScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBillingTableScreen(ManualBillController &controller, QWidget *parent = nullptr);

    bool defaultTableOpened() const { return _defaultTableOpened; }
    ResponsiveSwitch *layouts() const { return _layouts; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onFirstFrame();
    void _openDefaultTable();

    QPointer<ManualBillController> _controller;
    bool _shown = false;
    bool _defaultTableOpened = false;
    QMetaObject::Connection _tableListWorker;
    ResponsiveSwitch *_layouts;
};

class ManualBilling : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBilling(ManualBillController &controller, QWidget *parent = nullptr);
};
