#pragma once
// What both category list layouts share: the search field (every change runs onSearch), "Add Categories"
// (clears the form and opens it in add mode), and the body that shows a spinner while loading, the list
// when there are categories, or the empty state.

#include "core/models/response_model/category/category_response.h"

#include <QPropertyNotifier>
#include <QStackedWidget>
#include <functional>

class AppTextField;
class CategoriesController;

namespace CategoriesPageParts
{

AppTextField *searchField(CategoriesController *controller, QWidget *parent);
QWidget *addButton(CategoriesController *controller, QWidget *parent);

} // namespace CategoriesPageParts

class CategoriesBody : public QStackedWidget
{
    Q_OBJECT
public:
    enum class Page { progress, list, empty };
    struct Options {
        QWidget *list = nullptr;
        std::function<void(const QList<Category> &)> show; // puts the categories in the list
        bool progressOnlyWhenEmpty = false;                // the mobile layout keeps its cards while loading
    };
    CategoriesBody(CategoriesController *controller, Options options, QWidget *parent = nullptr);
    Page page() const { return Page(currentIndex()); }

private:
    void update();

    CategoriesController *_controller;
    Options _options;
    QPropertyNotifier _loadingWatch;
    QPropertyNotifier _listWatch;
};
