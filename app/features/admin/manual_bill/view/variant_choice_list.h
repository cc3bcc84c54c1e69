#pragma once
// A dish's variants as a list of tappable rows, in the dish's order: the label (first letter upper-cased)
// with its quantity description under it, and the whole-rupee price at the right. The row of the current
// variant stands out in the look of where the list is shown: filled in the brand colour with a check mark
// (the menu card's pop-up), a bold brand-coloured label (the cart line's menu), or a tinted row with an
// accent border and a check mark (the variant sheet). Shown, it hands the keyboard to the current row (else
// the first); Up and Down move between the rows, Return and Space choose the focused one.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QWidget>
#include <functional>
#include <optional>

class VariantChoiceList : public QWidget
{
    Q_OBJECT
public:
    enum class Look { cardPopup, cartMenu, sheet };
    using OnChosen = std::function<void(const MenuVariants &)>;

    VariantChoiceList(const MenuItem &item, const std::optional<MenuVariants> &current, Look look,
                      OnChosen onChosen, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *row(const MenuVariants &variant, bool current, bool last);
    QList<QWidget *> rows() const;

    Look _look;
    OnChosen _onChosen;
    bool _focusedOnce = false;
};

// Opens the list as a pop-up under `anchor`; a choice runs `onChosen` and closes it. Returns the pop-up.
QWidget *openVariantPopup(QWidget *anchor, const MenuItem &item, const std::optional<MenuVariants> &current,
                          VariantChoiceList::Look look, VariantChoiceList::OnChosen onChosen);
