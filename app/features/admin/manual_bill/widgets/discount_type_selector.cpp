#include "features/admin/manual_bill/widgets/discount_type_selector.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

DiscountTypeSelector::DiscountTypeSelector(ManualBillController *controller, QWidget *parent)
    : QComboBox(parent), _controller(controller)
{
    setObjectName(QStringLiteral("discountTypeSelector"));
    setAccessibleName(QStringLiteral("Discount type"));
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(52);
    addItem(QStringLiteral("₹"), QStringLiteral("amount"));
    addItem(QStringLiteral("%"), QStringLiteral("percentage"));
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (_controller && index >= 0)
            _controller->setDiscountType(itemData(index).toString());
    });
    connect(controller, &ManualBillController::discountTypeChanged, this, &DiscountTypeSelector::follow);
    follow();
}

void DiscountTypeSelector::follow()
{
    if (!_controller)
        return;
    const int chosen = findData(_controller->discountType());
    setCurrentIndex(chosen);
    for (int i = 0; i < count(); ++i)
        setItemData(i, i == chosen ? AppTheme::primary : AppTheme::grey, Qt::ForegroundRole);
    StyleRole::set(this, QStringLiteral("link"));
}
