/*
 * Stacks the loyalty panel over the summary lines in one footer-styled column; both children
 * receive the bill itself, so this widget stores nothing and passes no changes on.
 */
#include "features/admin/manual_bill/view/desktop/desktop_bill_summary_widget.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/widgets/bill_summary_lines.h"
#include "features/admin/manual_bill/widgets/pos_loyalty_panel.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QVBoxLayout>

DesktopBillSummaryWidget::DesktopBillSummaryWidget(CounterBill &bill, const CounterBillCommands &commands,
                                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("desktopBillSummary"));
    // Lets this QWidget subclass paint the background its style gives the footer.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::footer);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s1, Spacing::s3, Spacing::s1);
    column->setSpacing(Spacing::s1);
    column->addWidget(new PosLoyaltyPanel(bill, this));
    // Of the two children only the summary lines take the commands.
    column->addWidget(new BillSummaryLines(bill, commands, BillSummaryLines::Layout::desktop, this));
}
