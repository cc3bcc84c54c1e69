/*
 * Builds the form for one extra charge and, on the add button, turns what was typed into a charge
 * on the bill. The constructor lays out the fields and connects the two buttons; add() checks the
 * label, hands label, type and value to the bill and closes the dialog. Both ways out close it
 * with an empty QVariant, because the result goes straight to the bill and not back to the opener.
 * The bill is held through a QPointer, which turns null if the bill is deleted while the dialog is
 * open.
 */
#include "features/admin/manual_bill/view/add_charge_dialog.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/controller/counter_bill_totals.h"
#include "features/admin/manual_bill/widgets/charge_edit_row.h"
#include "features/admin/manual_bill/widgets/counter_dialog_frame.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

AddChargeDialog::AddChargeDialog(CounterBill &bill, QWidget *parent)
    : QWidget(parent), _bill(&bill),
      _label(new CompactTextField({.label = QStringLiteral("Charge Label *"),
                                   .hintText = QStringLiteral("e.g. IGST / Special Tax / Service Fee"),
                                   .showLabelAbove = true})),
      _type(new QComboBox), _value(new CompactTextField({.label = QStringLiteral("Value *"),
                                                         .hintText = QStringLiteral("5"),
                                                         .keyboardType = KeyboardType::number,
                                                         .showLabelAbove = true}))
{
    setObjectName(QStringLiteral("addChargeDialog"));
    QVBoxLayout *column = CounterDialogFrame::card(this, kWidth);
    column->addWidget(CounterDialogFrame::title(QStringLiteral("Add Custom Charge / Tax"), this));
    _label->setObjectName(QStringLiteral("newChargeLabelField"));
    column->addWidget(_label);

    auto *typeColumn = new QVBoxLayout;
    typeColumn->setSpacing(Spacing::s1);
    auto *typeCaption = new QLabel(QStringLiteral("Type"));
    typeCaption->setBuddy(_type);
    typeColumn->addWidget(typeCaption);
    _type->setObjectName(QStringLiteral("newChargeTypeBox"));
    // The caption is a separate label, so the box needs a name of its own for screen readers.
    _type->setAccessibleName(QStringLiteral("Type"));
    // The second argument is the item data that add() reads; the visible caption can change
    // without changing the type passed on.
    _type->addItem(QStringLiteral("Percentage (%)"), QStringLiteral("percentage"));
    _type->addItem(QStringLiteral("Fixed Amount (₹)"), QStringLiteral("amount"));
    typeColumn->addWidget(_type);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(Spacing::s3);
    // Equal stretch factors give the type and the value the same share of the row.
    pair->addLayout(typeColumn, 1);
    _value->setObjectName(QStringLiteral("newChargeValueField"));
    pair->addWidget(_value, 1);
    column->addLayout(pair);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton *cancel = CounterDialogFrame::textButton(
        trKey(QStringLiteral("cancel")), QStringLiteral("newChargeCancelButton"), AppTheme::grey);
    connect(cancel, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    buttons->addWidget(cancel);
    QPushButton *add = CounterDialogFrame::textButton(
        trKey(QStringLiteral("addCharge")), QStringLiteral("newChargeAddButton"), AppTheme::primary);
    connect(add, &QPushButton::clicked, this, &AddChargeDialog::add);
    buttons->addWidget(add);
    column->addLayout(buttons);

    // A zero timer runs only once control is back in the event loop, after the constructor has
    // finished and the dialog has been handed over for opening. With the line edit as the
    // receiver, the call is dropped if the field is deleted first.
    QTimer::singleShot(0, _label->lineEdit(), qOverload<>(&QWidget::setFocus));
}

void AddChargeDialog::add()
{
    // Trimmed first, so a label of spaces counts as empty. The early return leaves the dialog open
    // with everything typed still in it.
    const QString label = _label->text().trimmed();
    if (label.isEmpty()) {
        Helpers::showSnackBar(QStringLiteral("Please enter charge label"));
        return;
    }
    if (_bill)
        _bill->addCustomCharge(typedCharge(label, _type->currentData().toString(),
                                           CounterBillTotals::typedAmount(_value->text())));
    Navigator::instance().closeDialog(QVariant(), this);
    Helpers::showSnackBar(QStringLiteral("Added charge: ") + label);
}

void showAddChargeDialog(CounterBill &bill)
{
    Navigator::instance().openDialog(new AddChargeDialog(bill));
}
