#pragma once
// The desktop category table: "IMAGE" (70 logical pixels), "CATEGORY NAME" and "STATUS" (4 and 2 shares of
// the rest), one row per category with alternating backgrounds. A click on any cell opens that category in
// the form; the table deletes nothing.

#include "core/models/response_model/category/category_response.h"

#include <QPointer>
#include <QTableWidget>

class CategoriesController;

class CategoryTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit CategoryTable(CategoriesController *controller, QWidget *parent = nullptr);
    void setCategories(const QList<Category> &categories);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<CategoriesController> _controller;
    QList<Category> _categories;
};
