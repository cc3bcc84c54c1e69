#pragma once
// The read-only list of a dish's variants that the price tag of a menu card opens: the dish's name and
// "Select Variant" in a coloured header with a close button, then "Label", "Quantity" and "Price" with one
// card per variant ("-" for a variant without a price), or "No Data"; a "Close" button at the bottom.
// Nothing in it can be chosen; the close button, "Close" and a tap on the barrier close it.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QWidget>

class MenuVariantsDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 480;

    explicit MenuVariantsDialog(const MenuItem &item, QWidget *parent = nullptr);

    // Opens the dialog over the page with a half-transparent black barrier.
    static void show(const MenuItem &item);

private:
    QWidget *header(const MenuItem &item);
    QWidget *variantList(const MenuItem &item);
};
