#pragma once
// The "Skip tables" switch of the counter: on, the counter opens the menu of the first table directly. Its
// tooltip names that table ("-" while none is known). Switching it on with a table known starts that
// table's bill and asks, through menuScreenRequested, for the counter menu screen; switching it off only
// stores the choice (ManualBillController::setSkipTableSelection keeps it across restarts).

#include <QPointer>
#include <QWidget>

class ManualBillController;
class QCheckBox;

class PosSkipTableSwitch : public QWidget
{
    Q_OBJECT
public:
    // `controller`: the registered ManualBillController when none is given.
    explicit PosSkipTableSwitch(ManualBillController *controller = nullptr, QWidget *parent = nullptr);

    QCheckBox *toggle() const { return _switch; }

Q_SIGNALS:
    // The first table's bill has started: the placing screen opens the counter menu screen.
    void menuScreenRequested();

private:
    void follow();
    void changed(bool skip);

    QPointer<ManualBillController> _controller;
    QCheckBox *_switch;
};
