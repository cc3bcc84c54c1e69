/*
 * Lays out the charges card and keeps its figures in step with the form. The constructor builds
 * the card once; after that refreshTotals() replaces the charge rows and rewrites the grand total
 * whenever the form or the session's payment settings report a change. Every amount is asked of
 * the form, so no sum is kept here. The discount, loyalty and payment sections are widgets of
 * their own that work on the same form.
 */
#include "features/admin/invoice/view/create_invoice_charges.h"

#include "core/models/money_text.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/create_invoice_buttons.h"
#include "features/admin/invoice/view/invoice_discount_section.h"
#include "features/admin/invoice/view/invoice_loyalty_section.h"
#include "features/admin/invoice/view/invoice_payment_selection.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CreateInvoiceCharges::CreateInvoiceCharges(InvoiceFormState &form, const InvoiceFormCommands &commands,
                                           QWidget *parent)
    : QWidget(parent), _form(form)
{
    setObjectName(QStringLiteral("createInvoiceCharges"));
    // card() takes this pointer by reference and sets it to the layout inside the card; everything
    // below is added to that layout.
    QVBoxLayout *body = nullptr;
    auto *card = InvoiceViewParts::card(trKey(QStringLiteral("chargesSummary")), body,
                                        QStringLiteral("chargesSummaryCard"), this);
    // Only these rows are replaced on a refresh. The sections below stand outside the host, so a
    // refresh does not recreate them.
    _rows = new RebuildingHost([this] { return buildChargeRows(); });
    body->addWidget(_rows);
    body->addWidget(new InvoiceDiscountSection(_form));
    body->addWidget(new InvoiceLoyaltySection(_form, commands));

    auto *total = new QHBoxLayout;
    auto *totalLabel = new QLabel(trKey(QStringLiteral("keyGrandTotal")));
    _grandTotal = new QLabel;
    _grandTotal->setObjectName(QStringLiteral("grandTotalAmount"));
    _grandTotal->setAccessibleName(trKey(QStringLiteral("keyGrandTotal")));
    totalLabel->setBuddy(_grandTotal);
    for (QLabel *label : {totalLabel, _grandTotal}) {
        StyleRole::set(label, Style::Role::accent);
        label->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    }
    _grandTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(totalLabel, 1);
    total->addWidget(_grandTotal);
    body->addLayout(total);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    body->addWidget(divider);
    body->addWidget(new InvoicePaymentSelection(_form));

    auto *actions = new QHBoxLayout;
    actions->addWidget(new CreateAndShareInvoiceButton(true, _form, commands), 1);
    actions->addWidget(new CreateInvoiceButton(true, _form, commands), 1);
    body->addLayout(actions);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    // The list compiles only while the three signals have the same signature, since one type is
    // deduced for all of them. A signal with other arguments needs a connect call of its own.
    for (auto signal : {&InvoiceFormState::chargesVersionChanged, &InvoiceFormState::discountTypeChanged,
                        &InvoiceFormState::orderLoyaltyChanged})
        connect(&_form, signal, this, &CreateInvoiceCharges::refreshTotals);
    connect(&SessionState::instance(), &SessionState::currentPaymentSettingsChanged, this,
            &CreateInvoiceCharges::refreshTotals);
    // The grand total label has no text until this first call.
    refreshTotals();
}

// Rows and total are renewed together, so that the card does not show new charges above an old
// sum.
void CreateInvoiceCharges::refreshTotals()
{
    _rows->rebuild();
    _grandTotal->setText(MoneyText::twoDecimals(_form.grandTotal()));
}

QWidget *CreateInvoiceCharges::buildChargeRows()
{
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s2);
    column->addWidget(InvoiceViewParts::amountRow(trKey(QStringLiteral("Sub Total")), _form.subTotal(),
                                                  QStringLiteral("subTotalRow")));
    // Numbers the rows by their place among the active charges: two of them become chargeRow0 and
    // chargeRow1. The same charge can get another number once the active list changes.
    int index = 0;
    for (const auto &charge : _form.activeCharges())
        column->addWidget(InvoiceViewParts::amountRow(
            MoneyText::chargeLabel(charge, MoneyText::amountNamedLabel), _form.calculateChargeAmount(charge),
            QStringLiteral("chargeRow%1").arg(index++)));
    // A table charge of zero gets no row, whereas the sub-total is shown even at zero.
    if (_form.tableCharge() > 0)
        column->addWidget(InvoiceViewParts::amountRow(trKey(QStringLiteral("tableCharge")),
                                                      _form.tableCharge(), QStringLiteral("tableChargeRow")));
    return rows;
}
