#pragma once
// One category of the mobile grid, of the given width and 150 logical pixels high: the picture strip, the
// name on one line, the status, and the edit and delete icons. Under the mouse it rises by 4 pixels and
// takes the primary colour's border and a stronger shadow, animated over 200 ms.

#include "core/models/response_model/category/category_response.h"
#include "gui/kit/hover_card.h"

#include <QPointer>

class CategoriesController;

class CategoryCardMobile : public HoverCard
{
    Q_OBJECT
public:
    static constexpr int kHeight = 150;
    static constexpr int kRise = 4;
    static constexpr int kHoverMs = 200;

    CategoryCardMobile(CategoriesController *controller, Category category, int width,
                       QWidget *parent = nullptr);
    const Category &category() const { return _category; }

private:
    QPointer<CategoriesController> _controller;
    Category _category;
};
