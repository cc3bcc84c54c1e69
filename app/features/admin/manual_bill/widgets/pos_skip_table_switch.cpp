#include "features/admin/manual_bill/widgets/pos_skip_table_switch.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QHBoxLayout>

PosSkipTableSwitch::PosSkipTableSwitch(ManualBillController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller ? controller : Get::find<ManualBillController>()),
      _switch(new QCheckBox(this))
{
    setObjectName(QStringLiteral("posSkipTableSwitch"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    _switch->setObjectName(QStringLiteral("skipTableSwitch"));
    _switch->setLayoutDirection(Qt::RightToLeft); // the label first, then the switch
    _switch->setCursor(Qt::PointingHandCursor);
    _switch->setFont(AppTheme::font(AppTheme::textSmall, QFont::Medium));
    StyleRole::set(_switch, QStringLiteral("switch"));
    row->addWidget(_switch);
    connect(_switch, &QCheckBox::clicked, this, &PosSkipTableSwitch::changed);
    if (_controller) {
        connect(_controller, &ManualBillController::skipTableSelectionChanged, this,
                &PosSkipTableSwitch::follow);
        connect(_controller, &ManualBillController::tableListChanged, this, &PosSkipTableSwitch::follow);
    }
    follow();
}

void PosSkipTableSwitch::follow()
{
    _switch->setText(trKey(QStringLiteral("posSkipTables")));
    _switch->setAccessibleName(_switch->text());
    if (!_controller)
        return;
    _switch->setChecked(_controller->skipTableSelection());
    const QList<TableModel> tables = _controller->tableList();
    QString first = tables.isEmpty() ? QString() : tables.first().tableNumber.value_or(QString());
    if (first.isEmpty())
        first = QStringLiteral("-");
    _switch->setToolTip(trParams(QStringLiteral("posSkipTablesHint"), {{QStringLiteral("table"), first}}));
}

void PosSkipTableSwitch::changed(bool skip)
{
    if (!_controller)
        return;
    _controller->setSkipTableSelection(skip);
    const QList<TableModel> tables = _controller->tableList();
    if (!skip || tables.isEmpty())
        return;
    _controller->setSelectedTable(tables.first());
    Q_EMIT menuScreenRequested();
}
