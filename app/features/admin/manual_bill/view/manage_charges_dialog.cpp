#include "features/admin/manual_bill/view/manage_charges_dialog.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/add_charge_dialog.h"
#include "features/admin/manual_bill/widgets/charge_edit_row.h"
#include "features/admin/manual_bill/widgets/counter_dialog_frame.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ManageChargesDialog::ManageChargesDialog(CounterBill &bill, std::function<void()> resetToDefault,
                                         QWidget *parent)
    : QWidget(parent), _bill(&bill), _scroll(new QScrollArea), _rowList(nullptr),
      _empty(new QLabel(QStringLiteral("No active charges configured for this bill.")))
{
    setObjectName(QStringLiteral("manageChargesDialog"));
    QVBoxLayout *column = CounterDialogFrame::card(this, kWidth);
    column->addWidget(CounterDialogFrame::title(QStringLiteral("Manage Taxes & Charges"), this));
    auto *note = new QLabel(
        QStringLiteral("Modify labels, rates, or remove charges for this bill (e.g. change SGST to IGST)."));
    note->setWordWrap(true);
    StyleRole::set(note, Style::Role::caption);
    column->addWidget(note);

    auto *list = new QWidget;
    _rowList = new QVBoxLayout(list);
    _rowList->setContentsMargins(0, 0, 0, 0);
    _rowList->setSpacing(10);
    _rowList->addStretch(1);
    _scroll->setObjectName(QStringLiteral("chargeRowList"));
    _scroll->setWidget(list);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setMaximumHeight(360);
    column->addWidget(_scroll);
    _empty->setObjectName(QStringLiteral("noChargesText"));
    _empty->setAlignment(Qt::AlignCenter);
    column->addWidget(_empty);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);

    auto *tools = new QHBoxLayout;
    QPushButton *add = CounterDialogFrame::textButton(QStringLiteral("Add Custom Charge / Tax"),
                                                      QStringLiteral("addCustomChargeButton"),
                                                      AppTheme::primary, AppIcon::add);
    connect(add, &QPushButton::clicked, this, [this] {
        if (_bill)
            showAddChargeDialog(*_bill);
    });
    tools->addWidget(add);
    tools->addStretch(1);
    QPushButton *reset =
        CounterDialogFrame::textButton(QStringLiteral("Reset Defaults"), QStringLiteral("resetChargesButton"),
                                       AppTheme::grey, AppIcon::sync);
    reset->setFont(AppTheme::font(AppTheme::textSmall));
    connect(reset, &QPushButton::clicked, this, [this, resetToDefault = std::move(resetToDefault)] {
        if (!_bill)
            return;
        resetToDefault();
        Helpers::showSnackBar(QStringLiteral("Charges reset to default settings"));
    });
    tools->addWidget(reset);
    column->addLayout(tools);

    auto *closing = new QHBoxLayout;
    closing->addStretch(1);
    for (const auto &[text, name] :
         {std::pair{trKey(QStringLiteral("cancel")), QStringLiteral("chargesCancelButton")},
          std::pair{trKey(QStringLiteral("done")), QStringLiteral("chargesDoneButton")}}) {
        QPushButton *button = CounterDialogFrame::textButton(text, name, AppTheme::primary);
        // Every edit is already in the bill: both buttons only close.
        connect(button, &QPushButton::clicked, this,
                [this] { Navigator::instance().closeDialog(QVariant(), this); });
        closing->addWidget(button);
    }
    column->addLayout(closing);

    connect(&bill, &CounterBill::billChargesChanged, this, &ManageChargesDialog::syncRows);
    syncRows();
}

void ManageChargesDialog::syncRows()
{
    if (!_bill)
        return;
    const QList<CounterBill::Charge> &charges = _bill->billCharges();
    while (_rows.size() > charges.size()) {
        // The row may be the one whose remove button is being pressed: it goes once that press is over.
        ChargeEditRow *row = _rows.takeLast();
        row->hide();
        _rowList->removeWidget(row);
        row->setParent(nullptr);
        row->deleteLater();
    }
    for (qsizetype i = 0; i < charges.size(); ++i) {
        if (i < _rows.size()) {
            _rows[i]->display(charges[i]);
            continue;
        }
        auto *row = new ChargeEditRow(
            charges[i],
            [this, i](const QString &name, const QString &type, double value) {
                if (_bill)
                    _bill->updateCharge(i, typedCharge(name, type, value));
            },
            [this, i] {
                if (_bill)
                    _bill->removeCharge(i);
            });
        _rowList->insertWidget(_rowList->count() - 1, row);
        _rows.append(row);
    }
    _scroll->setVisible(!charges.isEmpty());
    _empty->setVisible(charges.isEmpty());
}

DialogHandle *showManageChargesDialog(CounterBill &bill, std::function<void()> resetToDefault)
{
    return Navigator::instance().openDialog(new ManageChargesDialog(bill, std::move(resetToDefault)));
}
