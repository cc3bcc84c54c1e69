/*
 * Lays the category cards out in as many columns as fit, rebuilding all of them when the list or
 * the width changes. The list is kept so that a resize can rebuild without asking the controller
 * again.
 */
#include "features/admin/categories/widgets/category_grid.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/widgets/category_card_mobile.h"

#include <QGridLayout>
#include <QResizeEvent>

CategoryGridMetrics CategoryGridMetrics::forWidth(int width)
{
    // A width of 500 gives 3 columns and cards of (500 - 24) / 3 = 158 pixels. A width of 450 also
    // gives 3, but cards of 142, since the gaps come out of the cards.
    const int columns = qMax(2, width / 150);
    const int cardWidth = (width - (columns - 1) * kSpacing) / columns;
    return {columns, cardWidth < 0 ? width : cardWidth};
}

CategoryGrid::CategoryGrid(CategoriesController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("categoryGrid"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 80);
    grid->setSpacing(CategoryGridMetrics::kSpacing);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void CategoryGrid::setCategories(const QList<Category> &categories)
{
    _categories = categories;
    rebuild();
}

void CategoryGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A change of height alone leaves the columns as they are, so the cards are kept.
    if (event->size().width() != _builtWidth)
        rebuild();
}

void CategoryGrid::rebuild()
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // takeAt() gives up the layout item but does not touch its widget, so both are deleted;
    // otherwise old cards would stay visible as children of the grid.
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _builtWidth = width();
    const CategoryGridMetrics metrics = CategoryGridMetrics::forWidth(qMax(0, width()));
    for (int i = 0; i < _categories.size(); ++i) {
        auto *card = new CategoryCardMobile(_controller, _categories.at(i), metrics.cardWidth, this);
        card->setProperty("categoryId", _categories.at(i).id.value_or(QString()));
        // With 3 columns, the card at index 4 lands in row 1, column 1.
        grid->addWidget(card, i / metrics.columns, i % metrics.columns);
    }
}
