#pragma once
// The details of one dish in a bottom sheet (at most 70 % of the window's height): its pictures sliding by
// every 3 seconds, its name with the add control, its preparation time, its priced portions and its
// description. The food card opens it; its add control edits the cart it is given.

#include "core/models/response_model/menu/common_menu_res.h"
#include "features/tunzo_user/widgets/guest_sheet_frame.h"

#include <QPointer>

class GuestCart;
class SlidingPages;

class FoodDetailBottomSheet : public GuestSheetFrame
{
    Q_OBJECT
public:
    static constexpr qreal maxHeightShare = 0.70;
    static constexpr qreal pictureHeightShare = 0.25;

    FoodDetailBottomSheet(MenuItem item, GuestCart *cart, QWidget *parent = nullptr);

    static void open(const MenuItem &item, GuestCart *cart);

private:
    QWidget *foodImageArea();
    QWidget *headerRow();
    QWidget *preparationTime();
    QWidget *menuVariants();
    QWidget *menuDescription();

    MenuItem _item;
    QPointer<GuestCart> _cart;
};

// The dish's pictures, endless in both directions, advancing every 3 seconds while there is one at least,
// with position dots and the sheet's close button; the default food picture when the dish has none.
class FoodImageSlider : public QWidget
{
    Q_OBJECT
public:
    FoodImageSlider(const QList<QString> &imageUrls, std::function<void()> onClose,
                    QWidget *parent = nullptr);

    SlidingPages *pages() const { return _pages; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    SlidingPages *_pages;
    QWidget *_dots = nullptr;
    QWidget *_close;
};
