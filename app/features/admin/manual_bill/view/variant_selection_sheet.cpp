/*
 * Builds a sheet from a title row and a scrolling variant list, and hands it to the navigator to
 * show. A tap in the list sets the dish's active variant on the bill and then asks the navigator
 * to close this very sheet. The sheet and the bill are both held by guarded pointers, as either
 * may be gone by the time of the tap.
 */
#include "features/admin/manual_bill/view/variant_selection_sheet.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_bill_overlay_title_row.h"
#include "features/admin/manual_bill/view/variant_choice_list.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

QWidget *showVariantSelection(CounterBill &bill, const MenuItem &item,
                              const std::optional<MenuVariants> &current)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("variantSheet"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(sheet, Style::Role::sheet);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);

    column->addLayout(
        overlayTitleRow(trKey(QStringLiteral("selectVariant")), sheet, QStringLiteral("variantSheetClose")));

    QPointer<QWidget> shown = sheet;
    QPointer<CounterBill> owner = &bill;
    // Copied for the callback, because `item` is a reference that need not outlive this call while
    // the sheet stays open.
    const MenuItem dish = item;
    auto *list = new VariantChoiceList(item, current, VariantChoiceList::Look::sheet,
                                       [shown, owner, dish](const MenuVariants &variant) {
                                           // The bill and the sheet are tested separately, so the
                                           // sheet still closes when the bill no longer exists.
                                           if (owner)
                                               owner->setActiveVariant(dish, variant);
                                           if (shown)
                                               Navigator::instance().closeDialog({}, shown);
                                       });
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The list takes the width of the viewport, so prices stay at the right edge, and a long list
    // scrolls.
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    Navigator::instance().openBottomSheet(sheet);
    return sheet;
}
