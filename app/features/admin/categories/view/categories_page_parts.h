#pragma once
// What both category list layouts share: the search field (every change runs onSearch; the wide layout's
// form field, the narrow layout's 35-pixel compact field), "Add Categories" (clears the form and opens it in
// add mode), and the body that shows a spinner while loading, the list when there are categories, or the
// empty state.

#include "core/models/response_model/category/category_response.h"

#include <QPropertyNotifier>
#include <QStackedWidget>
#include <functional>

class AppTextField;
class CategoriesController;
class CompactTextField;

namespace CategoriesPageParts
{

// The height of the narrow layout's search box.
inline constexpr int kCompactSearchHeight = 35;

AppTextField *searchField(CategoriesController *controller, QWidget *parent);
CompactTextField *compactSearchField(CategoriesController *controller, QWidget *parent);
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
