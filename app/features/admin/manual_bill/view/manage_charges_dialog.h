#pragma once
// The charges dialog of the counter bill: the bill's taxes and charges, each renamed, retyped, re-rated or
// removed in place, a charge added for this bill only, or the saved ones restored. Every edit goes into
// CounterBill::billCharges at once, so "Cancel" and "Done" only close the dialog; the saved
// payment settings are never touched.
//
//   showManageChargesDialog(bill, commands.resetChargesToDefault);

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class ChargeEditRow;
class DialogHandle;
class CounterBill;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class ManageChargesDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 460;

    // `resetToDefault` restores the restaurant's saved charges ("Reset Defaults").
    ManageChargesDialog(CounterBill &bill, std::function<void()> resetToDefault, QWidget *parent = nullptr);

    const QList<ChargeEditRow *> &rows() const { return _rows; }

private:
    // One row per charge, matched by position: a row whose charge is unchanged keeps its typed text.
    void syncRows();

    QPointer<CounterBill> _bill;
    QList<ChargeEditRow *> _rows;
    QScrollArea *_scroll;
    QVBoxLayout *_rowList;
    QLabel *_empty;
};

DialogHandle *showManageChargesDialog(CounterBill &bill, std::function<void()> resetToDefault);
