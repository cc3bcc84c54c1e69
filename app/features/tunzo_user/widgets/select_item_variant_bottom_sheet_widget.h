#pragma once
// The sheet in which the guest picks a portion of a dish: to add the dish (add mode, nothing marked) or to
// change the portion of a cart line (change mode, the line's portion marked). A tap on a row or its radio
// button chooses it and closes the sheet; the cross closes it without a choice.
//
//   std::optional<MenuVariants> chosen = co_await SelectItemVariantBottomSheetWidget::choose(dish, {});
//
// `choose` is the cart's variant sheet (GuestDialogNames::chooseVariant, registered by the shell): the cart
// appends the line or changes the portion with what it answers.

#include "core/models/response_model/menu/common_menu_res.h"
#include "features/tunzo_user/widgets/guest_sheet_frame.h"

#include <optional>
#include <qcorotask.h>

class SelectItemVariantBottomSheetWidget : public GuestSheetFrame
{
    Q_OBJECT
public:
    static constexpr qreal maxHeightShare = 0.75;

    // Change mode when `current` (the cart line's portion) is given.
    SelectItemVariantBottomSheetWidget(MenuItem item, std::optional<MenuVariants> current,
                                       QWidget *parent = nullptr);

    bool isChangeMode() const { return _current.has_value(); }

    // Opens the sheet; the chosen portion, none when it was closed without a choice.
    static QCoro::Task<std::optional<MenuVariants>> choose(MenuItem item,
                                                           std::optional<MenuVariants> current);

private:
    void onVariantSelected(int index);
    QWidget *header();
    QWidget *heading();
    QWidget *optionList();

    MenuItem _item;
    std::optional<MenuVariants> _current;
};
