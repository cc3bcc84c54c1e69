#include "features/admin/manual_bill/widgets/charge_edit_row.h"

#include "features/admin/manual_bill/controller/counter_bill_totals.h"
#include "features/admin/manual_bill/widgets/bill_summary_text.h"
#include "gui/kit/charge_type_box.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

payment_settings::Charge typedCharge(const QString &name, const QString &type, double value)
{
    payment_settings::Charge charge;
    charge.name = name;
    charge.type = type;
    charge.value = JsonNumber(value);
    charge.isActive = true;
    return charge;
}

ChargeEditRow::ChargeEditRow(const Charge &charge, OnChanged onChanged, std::function<void()> onRemove,
                             QWidget *parent)
    : QWidget(parent), _onChanged(std::move(onChanged)),
      _name(new CompactTextField({.label = QStringLiteral("Label"), .height = 40})), _type(new ChargeTypeBox),
      _value(new CompactTextField(
          {.label = QStringLiteral("Rate/Val"), .keyboardType = KeyboardType::number, .height = 40})),
      _remove(new QToolButton)
{
    setObjectName(QStringLiteral("chargeEditRow"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::panel);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    row->setSpacing(Spacing::s2);

    _name->setObjectName(QStringLiteral("chargeNameField"));
    row->addWidget(_name, 3);

    _type->setObjectName(QStringLiteral("chargeTypeBox"));
    _type->setAccessibleName(QStringLiteral("Type"));
    _type->setFixedHeight(34);
    row->addWidget(_type);

    _value->setObjectName(QStringLiteral("chargeValueField"));
    row->addWidget(_value, 2);

    _remove->setObjectName(QStringLiteral("chargeRemoveButton"));
    _remove->setAccessibleName(QStringLiteral("Remove charge"));
    _remove->setToolTip(QStringLiteral("Remove charge"));
    _remove->setIcon(AppIcons::icon(AppIcon::close, AppTheme::errorRed));
    _remove->setAutoRaise(true);
    _remove->setCursor(Qt::PointingHandCursor);
    row->addWidget(_remove);

    load(charge);
    connect(_name->lineEdit(), &QLineEdit::textChanged, this, &ChargeEditRow::save);
    connect(_value->lineEdit(), &QLineEdit::textChanged, this, &ChargeEditRow::save);
    connect(_type, &QComboBox::activated, this, [this](int) {
        _typeValue = _type->chosenType();
        save();
    });
    connect(_remove, &QToolButton::clicked, this, [remove = std::move(onRemove)] {
        if (remove)
            remove();
    });
}

void ChargeEditRow::display(const Charge &charge)
{
    if (!shows(charge))
        load(charge);
}

bool ChargeEditRow::shows(const Charge &charge) const
{
    return _name->text() == charge.name.value_or(QString()) &&
           _typeValue == charge.type.value_or(ChargeTypeBox::percentage) &&
           CounterBillTotals::typedAmount(_value->text()) == (charge.value ? charge.value->toDouble() : 0);
}

void ChargeEditRow::load(const Charge &charge)
{
    _loading = true;
    _name->setText(charge.name.value_or(QString()));
    _value->setText(BillSummaryText::chargeValueText(charge));
    _typeValue = charge.type.value_or(ChargeTypeBox::percentage);
    _type->showType(_typeValue);
    _loading = false;
}

void ChargeEditRow::save()
{
    if (!_loading && _onChanged)
        _onChanged(_name->text(), _typeValue, CounterBillTotals::typedAmount(_value->text()));
}
