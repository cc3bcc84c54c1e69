/*
 * Lays out the bill's editable fields, its extra charge and loyalty parts, its amount lines and
 * its total in one column. The fields work on text controllers owned by the bill, and the child
 * widgets get the bill itself, so this card keeps no copy of any amount. The one thing it
 * refreshes is the total label, which followTotal() sets at construction and again whenever the
 * bill reports changed amounts.
 */
#include "features/admin/manual_bill/view/mobile/mobile_bill_summary_widget.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/widgets/bill_summary_lines.h"
#include "features/admin/manual_bill/widgets/bill_summary_text.h"
#include "features/admin/manual_bill/widgets/discount_type_selector.h"
#include "features/admin/manual_bill/widgets/extra_charge_editor.h"
#include "features/admin/manual_bill/widgets/pos_loyalty_panel.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Serves both directions: a vertical line inside the phone prefix and a horizontal one above the
// total. The divider role leaves the line's look to the theme.
QFrame *rule(QFrame::Shape shape, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(shape);
    StyleRole::set(line, Style::Role::divider);
    return line;
}

// "+91" and a short vertical rule in front of the number.
QWidget *countryPrefix()
{
    auto *prefix = new QWidget;
    auto *row = new QHBoxLayout(prefix);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    auto *code = new QLabel(QStringLiteral("+91"), prefix);
    code->setFont(AppTheme::font(AppTheme::textSmall));
    row->addWidget(code);
    QFrame *divider = rule(QFrame::VLine, prefix);
    divider->setFixedHeight(16);
    row->addWidget(divider);
    return prefix;
}

} // namespace

// `_total` is created in the initialiser list, ahead of the layout that later takes it in, so it
// exists before followTotal() first runs. `commands` is not stored here; it is passed on to the
// amount lines.
MobileBillSummaryWidget::MobileBillSummaryWidget(CounterBill &bill, const CounterBillCommands &commands,
                                                 QWidget *parent)
    : QWidget(parent), _bill(&bill), _total(new QLabel(this))
{
    setObjectName(QStringLiteral("mobileBillSummary"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::card);
    StyleRole::setState(this, Style::State::plain);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    column->setSpacing(Spacing::s2);

    auto *title = new QLabel(QStringLiteral("Bill details"), this);
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    column->addWidget(title);

    auto *fields = new QHBoxLayout;
    fields->setSpacing(Spacing::s2);
    auto *mobile = new CompactTextField({.label = trKey(QStringLiteral("User Mobile Optional")),
                                         .hintText = QStringLiteral("Enter mobile number"),
                                         .keyboardType = KeyboardType::phone,
                                         .maxLength = 10,
                                         .prefixIcon = countryPrefix(),
                                         .showLabelAbove = true},
                                        this);
    mobile->setObjectName(QStringLiteral("customerMobileField"));
    // The controller belongs to the bill, and the cart bar's mobile field is given the same one.
    // The number is thus the bill's state rather than this card's, and the controller must outlive
    // the field's use of it.
    mobile->setController(&bill.customerMobileController);
    fields->addWidget(mobile, 2);
    // The type selector sits inside the field as its suffix and talks to the bill directly, so
    // nothing here has to pass on a change of type.
    auto *discount = new CompactTextField({.label = trKey(QStringLiteral("Discount")),
                                           .hintText = QStringLiteral("Discount"),
                                           .keyboardType = KeyboardType::number,
                                           .suffixIcon = new DiscountTypeSelector(bill),
                                           .showLabelAbove = true},
                                          this);
    discount->setObjectName(QStringLiteral("discountField"));
    discount->setController(&bill.discountController);
    // Stretch 2 against 1 shares the row's free width: with 300 pixels to share, about 200 go to
    // the mobile number and 100 to the discount.
    fields->addWidget(discount, 1);
    column->addLayout(fields);

    column->addWidget(new ExtraChargeEditor(bill, this));
    column->addWidget(new AddExtraChargeLink(bill, this), 0, Qt::AlignLeft);
    column->addWidget(new PosLoyaltyPanel(bill, this));
    column->addSpacing(Spacing::s4);
    // The mobile layout puts the charges under their heading and leaves the colon off the labels.
    // This widget needs no refresh from here, as it registers with the bill on its own.
    column->addWidget(new BillSummaryLines(bill, commands, BillSummaryLines::Layout::mobile, this));
    column->addWidget(rule(QFrame::HLine, this));

    auto *totalLine = new QHBoxLayout;
    auto *totalLabel = new QLabel(trKey(QStringLiteral("Total Bill : ")), this);
    totalLabel->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    totalLine->addWidget(totalLabel);
    totalLine->addStretch(1);
    _total->setObjectName(QStringLiteral("billTotal"));
    _total->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(_total, Style::Role::accent);
    totalLine->addWidget(_total);
    column->addLayout(totalLine);

    // `this` is passed as the context of the callback, which uses the card's members. The direct
    // call after it fills the label at once, without waiting for a first change.
    bill.whenAmountsChange(this, [this] { followTotal(); });
    followTotal();
}

// Reads the grand total afresh each time instead of adding up the lines above. Once the bill is
// gone the pointer is null and the label keeps its last text.
void MobileBillSummaryWidget::followTotal()
{
    if (_bill)
        _total->setText(BillSummaryText::rupees(_bill->grandTotal()));
}
