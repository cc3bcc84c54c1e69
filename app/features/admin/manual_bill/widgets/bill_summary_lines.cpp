/*
 * Shows the bill's amounts as rows that are thrown away and built anew whenever the bill reports a
 * change. Two holder widgets, one on each side of a lasting heading, receive the rows, so a
 * rebuild leaves the heading and its link alone. The layout chosen at construction decides which
 * holder gets the charges, how labels end and where the remove button stands. Amounts come from
 * the bill and its text helpers; nothing is stored here.
 */
#include "features/admin/manual_bill/widgets/bill_summary_lines.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/manage_charges_dialog.h"
#include "features/admin/manual_bill/widgets/bill_summary_text.h"
#include "features/admin/manual_bill/widgets/counter_bill_rebuild_support.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Installs the layout on `holder` itself, so rebuild() can reach it later through layout(). The
// margins are zero so that nested holders line up with the rows around them.
QVBoxLayout *stack(QWidget *holder, int spacing)
{
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// A label in `role`, coloured by `tone` when one is given.
QLabel *text(const QString &content, const QString &name, Style::Role role, QFont::Weight weight,
             Style::Tone tone = Style::Tone::none)
{
    auto *label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setFont(AppTheme::font(AppTheme::textBody, weight));
    StyleRole::set(label, role);
    StyleRole::setTone(label, tone);
    return label;
}

// Made once by the constructor and never rebuilt. The click handler outlives this call, so it
// keeps its own copy of `commands` and a guarded pointer to the bill in place of the two
// references.
QWidget *chargesHeading(CounterBill &bill, const CounterBillCommands &commands, QWidget *parent)
{
    auto *heading = new QWidget(parent);
    heading->setObjectName(QStringLiteral("chargesHeading"));
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text(QStringLiteral("Taxes & Charges"), QStringLiteral("chargesHeadingText"),
                        Style::Role::body, QFont::DemiBold));
    row->addStretch(1);
    auto *manage = new QPushButton(QStringLiteral("Edit / Manage"), heading);
    manage->setObjectName(QStringLiteral("editChargesLink"));
    manage->setAccessibleName(manage->text());
    manage->setFlat(true);
    manage->setCursor(Qt::PointingHandCursor);
    manage->setIcon(AppIcons::icon(AppIcon::noteAdd, AppTheme::primary));
    StyleRole::set(manage, Style::Role::link);
    QPointer<CounterBill> owner(&bill);
    // With the heading as context, the connection ends when the heading is destroyed.
    QObject::connect(manage, &QPushButton::clicked, heading, [owner, commands] {
        if (owner)
            showManageChargesDialog(*owner, commands.resetChargesToDefault);
    });
    row->addWidget(manage);
    return heading;
}

} // namespace

// The heading widget goes between the two holders, which fixes the order of the three blocks
// however often their rows change.
BillSummaryLines::BillSummaryLines(CounterBill &bill, const CounterBillCommands &commands, Layout layout,
                                   QWidget *parent)
    : QWidget(parent), _bill(&bill), _layout(layout), _aboveHeading(new QWidget(this)),
      _belowHeading(new QWidget(this))
{
    setObjectName(QStringLiteral("billSummaryLines"));
    // The desktop lines sit closer: they share the cart column's height with the cart lines.
    const int spacing = layout == Layout::desktop ? Spacing::hair : Spacing::s1;
    QVBoxLayout *column = stack(this, spacing);
    // Both holders need their layouts before the first rebuild(), which uses them without a null
    // check.
    stack(_aboveHeading, spacing);
    stack(_belowHeading, spacing);
    column->addWidget(_aboveHeading);
    if (layout == Layout::desktop)
        column->addSpacing(Spacing::s1);
    column->addWidget(chargesHeading(bill, commands, this));
    column->addWidget(_belowHeading);

    // Later changes arrive through the callback; the direct call shows the amounts the bill
    // already has.
    bill.whenAmountsChange(this, [this] { rebuild(); });
    rebuild();
}

// The desktop turns "Sub Total" into "Sub Total:", the mobile layout returns it unchanged. line()
// calls this for every row, so callers pass labels without a colon.
QString BillSummaryLines::labelText(const QString &label) const
{
    return _layout == Layout::desktop ? label + QStringLiteral(":") : label;
}

// Puts label, stretch and value at layout positions 0, 1 and 2. chargeLine() inserts its button by
// position and casts the layout to QHBoxLayout, so a change to this order or layout type must be
// made there too. The row has no parent until its caller adds it to a layout.
QWidget *BillSummaryLines::line(const QString &name, const QString &label, const QString &value,
                                Style::Tone valueTone)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *content = new QHBoxLayout(row);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(
        text(labelText(label), QStringLiteral("lineLabel"), Style::Role::caption, QFont::Normal));
    content->addStretch(1);
    content->addWidget(
        text(value, QStringLiteral("lineValue"), Style::Role::body, QFont::DemiBold, valueTone));
    return row;
}

// Extends a plain line with a remove button. `position` is the charge's place as given by
// chargeLines(), and the button passes it back to the bill, so it is good only for the charge list
// the row was built from.
QWidget *BillSummaryLines::chargeLine(qsizetype position, const QString &label, double amount)
{
    QWidget *row =
        line(QStringLiteral("chargeLine"), label, BillSummaryText::rupees(amount), Style::Tone::none);
    auto *remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("removeChargeLine"));
    // Names the charge, so a screen reader can tell several identical cross buttons apart.
    remove->setAccessibleName(QStringLiteral("Remove ") + label);
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    // Index 1 gives label, button, stretch, value; index 0 gives button, label, stretch, value. On
    // the desktop the stretch thus stays to the right of the button, which keeps it beside the
    // label.
    const bool desktop = _layout == Layout::desktop;
    remove->setIcon(AppIcons::icon(AppIcon::close, desktop ? AppTheme::grey : AppTheme::errorRed));
    remove->setIconSize(QSize(14, 14));
    StyleRole::set(remove, Style::Role::icon);
    // Desktop: right after the label; mobile: before it.
    static_cast<QHBoxLayout *>(row->layout())->insertWidget(desktop ? 1 : 0, remove);
    connect(remove, &QToolButton::clicked, this, [this, position] {
        if (_bill)
            _bill->removeCharge(position);
    });
    return row;
}

// Clears both holders before adding anything, otherwise the old rows would stay beside the new
// ones. If the bill is gone it returns before clearing, and the last rows remain.
void BillSummaryLines::rebuild()
{
    if (!_bill)
        return;
    clearLines(_aboveHeading);
    clearLines(_belowHeading);
    const CounterBill &bill = *_bill;
    QLayout *above = _aboveHeading->layout();
    // On the desktop the charges join the rows above the heading and the lower holder stays empty;
    // on mobile they go below it. The extra charge follows the same choice.
    QLayout *charges = _layout == Layout::desktop ? above : _belowHeading->layout();

    above->addWidget(line(QStringLiteral("subTotalLine"), trKey(QStringLiteral("Sub Total")),
                          BillSummaryText::rupees(bill.itemTotal()), Style::Tone::none));
    // A discount of 0 adds no row, and the loyalty reward below is treated alike. With neither,
    // the charges follow straight after the subtotal on the desktop.
    if (bill.calculatedDiscount() > 0)
        above->addWidget(line(QStringLiteral("discountLine"), trKey(QStringLiteral("Discount")),
                              BillSummaryText::deduction(bill.calculatedDiscount()), Style::Tone::success));
    if (bill.loyaltyDiscount() > 0)
        above->addWidget(line(QStringLiteral("loyaltyLine"), trKey(QStringLiteral("lyRewardLine")),
                              BillSummaryText::deduction(bill.loyaltyDiscount()), Style::Tone::success));
    // The charge amounts are worked out on the item total, the same figure as the subtotal row,
    // not on the total after discounts.
    for (const BillSummaryText::ChargeLine &charge :
         BillSummaryText::chargeLines(bill.billCharges(), bill.itemTotal()))
        charges->addWidget(chargeLine(charge.position, charge.label, charge.amount));
    // Needs both the switch and an amount above 0: switched on with 0 shows nothing. The row is a
    // plain line, since the extra charge is not in the charge list and has no position to remove.
    if (bill.isExtraChargeEnabled() && bill.extraChargeAmount() > 0)
        charges->addWidget(line(QStringLiteral("extraChargeLine"), bill.extraChargeName(),
                                BillSummaryText::rupees(bill.extraChargeAmount()), Style::Tone::none));
}
