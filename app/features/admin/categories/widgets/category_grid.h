#pragma once
// The mobile category grid: as many 150-pixel columns as the width holds (at least 2), 12 pixels between
// cards both ways, the cards in list order, laid out again when the width changes.

#include "core/models/response_model/category/category_response.h"

#include <QPointer>
#include <QWidget>

class CategoriesController;

struct CategoryGridMetrics {
    int columns;
    int cardWidth;

    static constexpr int kSpacing = 12;
    // A negative card width (a width narrower than the gaps) becomes the whole width.
    static CategoryGridMetrics forWidth(int width);
};

class CategoryGrid : public QWidget
{
    Q_OBJECT
public:
    explicit CategoryGrid(CategoriesController *controller, QWidget *parent = nullptr);
    void setCategories(const QList<Category> &categories);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();

    QPointer<CategoriesController> _controller;
    QList<Category> _categories;
    int _builtWidth = -1;
};
