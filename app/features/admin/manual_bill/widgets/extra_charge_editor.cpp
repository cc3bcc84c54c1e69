#include "features/admin/manual_bill/widgets/extra_charge_editor.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/widgets/counter_bill_rebuild_support.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QToolButton>

ExtraChargeEditor::ExtraChargeEditor(CounterBill &bill, QWidget *parent)
    : QWidget(parent), _bill(&bill), _name(new CompactTextField({.label = QStringLiteral("Charge Label"),
                                                                 .hintText = QStringLiteral("Extra Charge"),
                                                                 .showLabelAbove = true})),
      _amount(new CompactTextField({.label = QStringLiteral("Amount (₹)"),
                                    .hintText = QStringLiteral("0.00"),
                                    .keyboardType = KeyboardType::number,
                                    .showLabelAbove = true})),
      _remove(new QToolButton)
{
    setObjectName(QStringLiteral("extraChargeEditor"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s2);
    _name->setObjectName(QStringLiteral("extraChargeNameField"));
    _name->setController(&bill.extraChargeNameController);
    row->addWidget(_name, 3);
    _amount->setObjectName(QStringLiteral("extraChargeAmountField"));
    _amount->setController(&bill.extraChargeAmountController);
    row->addWidget(_amount, 2);
    _remove->setObjectName(QStringLiteral("removeExtraChargeButton"));
    _remove->setAccessibleName(QStringLiteral("Remove Extra Charge"));
    _remove->setToolTip(QStringLiteral("Remove Extra Charge"));
    _remove->setIcon(AppIcons::icon(AppIcon::cancel, AppTheme::errorRed));
    _remove->setAutoRaise(true);
    _remove->setCursor(Qt::PointingHandCursor);
    row->addWidget(_remove, 0, Qt::AlignBottom);
    connect(_remove, &QToolButton::clicked, this, [this] {
        if (!_bill)
            return;
        _bill->setExtraChargeEnabled(false);
        _bill->extraChargeAmountController.clear();
    });

    const auto follow = [this] { showWhen(this, _bill && _bill->isExtraChargeEnabled()); };
    connect(&bill, &CounterBill::isExtraChargeEnabledChanged, this, follow);
    follow();
}

AddExtraChargeLink::AddExtraChargeLink(CounterBill &bill, QWidget *parent)
    : QPushButton(QStringLiteral("Add Extra Charge"), parent), _bill(&bill)
{
    setObjectName(QStringLiteral("addExtraChargeLink"));
    setAccessibleName(text());
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setIcon(AppIcons::icon(AppIcon::add, AppTheme::primary));
    StyleRole::set(this, Style::Role::link);
    connect(this, &QPushButton::clicked, this, [this] {
        if (_bill)
            _bill->setExtraChargeEnabled(true);
    });
    const auto follow = [this] { showWhen(this, _bill && !_bill->isExtraChargeEnabled()); };
    connect(&bill, &CounterBill::isExtraChargeEnabledChanged, this, follow);
    follow();
}
