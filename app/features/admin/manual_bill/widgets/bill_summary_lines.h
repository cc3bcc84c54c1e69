#pragma once
// The amount lines of the counter bill with the "Taxes & Charges" heading: sub-total, discount and loyalty
// deductions (only when above 0), one line per charge that counts (with a control that removes it from
// this bill), and the extra charge when it is on and above 0. The desktop writes labels with ":" and puts
// the heading last; mobile puts it before the charge lines and the remove control before the label.
// Rebuilt whenever the bill changes.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"
#include "gui/theme/style_vocabulary.h"

#include <QPointer>
#include <QWidget>

class CounterBill;
class QVBoxLayout;

class BillSummaryLines : public QWidget
{
    Q_OBJECT
public:
    enum class Layout { desktop, mobile };

    BillSummaryLines(CounterBill &bill, const CounterBillCommands &commands, Layout layout,
                     QWidget *parent = nullptr);

private:
    void rebuild();
    QWidget *line(const QString &name, const QString &label, const QString &value, Style::Tone valueTone);
    QWidget *chargeLine(qsizetype position, const QString &label, double amount);
    QString labelText(const QString &text) const;

    QPointer<CounterBill> _bill;
    Layout _layout;
    QWidget *_aboveHeading;
    QWidget *_belowHeading;
};
