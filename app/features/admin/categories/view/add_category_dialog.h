#pragma once
// The quick "Add New Category" dialog that the menu item form opens from its category field: a name, Save
// and Cancel. It completes with the created category, or with none when it was closed without creating.
//
//   std::optional<Category> created = co_await showAddCategoryDialog();

#include "core/models/response_model/category/category_response.h"

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <optional>
#include <qcorotask.h>

class AppTextField;
class CategoriesController;

class AddCategoryDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCardWidth = 440;

    explicit AddCategoryDialog(CategoriesController *controller, QWidget *parent = nullptr);

private:
    void save();

    QPointer<CategoriesController> _controller;
    AppTextField *_name;
    QPropertyNotifier _errorWatch;
};

// Uses the registered CategoriesController (registering one when none is) and clears its form first.
QCoro::Task<std::optional<Category>> showAddCategoryDialog();
