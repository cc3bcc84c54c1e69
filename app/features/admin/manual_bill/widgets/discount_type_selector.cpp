#include "features/admin/manual_bill/widgets/discount_type_selector.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QPainter>

DiscountTypeSelector::DiscountTypeSelector(CounterBill &bill, QWidget *parent)
    : QComboBox(parent), _bill(&bill)
{
    setObjectName(QStringLiteral("discountTypeSelector"));
    setAccessibleName(QStringLiteral("Discount type"));
    setCursor(Qt::PointingHandCursor);
    addItem(QStringLiteral("₹"), QStringLiteral("amount"));
    addItem(QStringLiteral("%"), QStringLiteral("percentage"));
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (_bill && index >= 0)
            _bill->setDiscountType(itemData(index).toString());
    });
    connect(&bill, &CounterBill::discountTypeChanged, this, &DiscountTypeSelector::follow);
    follow();
}

namespace
{

constexpr int discountTypeArrowSide = 14;
constexpr int discountTypeArrowGap = 2;

} // namespace

int DiscountTypeSelector::widestSign() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    return widest;
}

QSize DiscountTypeSelector::sizeHint() const
{
    return {widestSign() + discountTypeArrowGap + discountTypeArrowSide,
            std::max(fontMetrics().height(), discountTypeArrowSide)};
}

QSize DiscountTypeSelector::minimumSizeHint() const
{
    return sizeHint();
}

void DiscountTypeSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int sign = widestSign();
    painter.setFont(font());
    painter.setPen(AppTheme::primary);
    painter.drawText(QRect(0, 0, sign, height()), Qt::AlignCenter, currentText());
    painter.drawPixmap(
        sign + discountTypeArrowGap, (height() - discountTypeArrowSide) / 2,
        AppIcons::pixmap(AppIcon::arrowDropDown, AppTheme::grey, discountTypeArrowSide, devicePixelRatioF()));
}

void DiscountTypeSelector::follow()
{
    if (!_bill)
        return;
    const int chosen = findData(_bill->discountType());
    setCurrentIndex(chosen);
    for (int i = 0; i < count(); ++i)
        setItemData(i, i == chosen ? AppTheme::primary : AppTheme::grey, Qt::ForegroundRole);
    StyleRole::set(this, Style::Role::link);
}
