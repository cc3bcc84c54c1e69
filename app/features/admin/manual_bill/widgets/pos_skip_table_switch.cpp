/*
 * Keeps a checkbox in step with the bill and turns user clicks into commands. State flows one way:
 * the bill's signals drive follow(), which redraws the switch, while changed() sends commands and
 * never sets the checkbox itself. The bill is held weakly, so both methods check it before reading
 * from it.
 */
#include "features/admin/manual_bill/widgets/pos_skip_table_switch.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QHBoxLayout>

PosSkipTableSwitch::PosSkipTableSwitch(CounterBill &bill, CounterBillCommands commands, QWidget *parent)
    : QWidget(parent), _bill(&bill), _commands(std::move(commands)), _switch(new QCheckBox(this))
{
    setObjectName(QStringLiteral("posSkipTableSwitch"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    _switch->setObjectName(QStringLiteral("skipTableSwitch"));
    _switch->setLayoutDirection(Qt::RightToLeft); // the label first, then the switch
    _switch->setCursor(Qt::PointingHandCursor);
    _switch->setFont(AppTheme::font(AppTheme::textSmall, QFont::Medium));
    StyleRole::set(_switch, Style::Role::toggle);
    row->addWidget(_switch);
    // QCheckBox emits clicked for user action only, not for setChecked(), so follow() can update
    // the box without sending the command back to the bill.
    connect(_switch, &QCheckBox::clicked, this, &PosSkipTableSwitch::changed);
    connect(&bill, &CounterBill::skipTableSelectionChanged, this, &PosSkipTableSwitch::follow);
    connect(&bill, &CounterBill::tableListChanged, this, &PosSkipTableSwitch::follow);
    follow();
}

void PosSkipTableSwitch::follow()
{
    _switch->setText(trKey(QStringLiteral("posSkipTables")));
    _switch->setAccessibleName(_switch->text());
    if (!_bill)
        return;
    _switch->setChecked(_bill->skipTableSelection());
    const QList<TableModel> tables = _bill->tableList();
    // A first table with no number or an empty one is shown as "-", the same as an empty table
    // list.
    QString first = tables.isEmpty() ? QString() : tables.first().tableNumber.value_or(QString());
    if (first.isEmpty())
        first = QStringLiteral("-");
    _switch->setToolTip(trParams(QStringLiteral("posSkipTablesHint"), {{QStringLiteral("table"), first}}));
}

void PosSkipTableSwitch::changed(bool skip)
{
    if (!_bill)
        return;
    _commands.setSkipTableSelection(skip);
    const QList<TableModel> tables = _bill->tableList();
    if (!skip || tables.isEmpty())
        return;
    // The table is selected before the signal goes out, so the bill command has been issued by the
    // time a listener opens the menu screen.
    _commands.selectTable(tables.first());
    Q_EMIT menuScreenRequested();
}
