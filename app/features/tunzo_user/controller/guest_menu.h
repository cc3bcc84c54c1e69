#pragma once
// The guest's menu and its filters: the dishes as loaded, the category chips, the chosen category, the
// search text and the food type, and the list the home page, the search page and the category bar show.
// With the whole menu loaded the category and search filters run here; otherwise the backend filters,
// and only the answer to the newest filter request is shown. UserOrderController loads the menu into it.

#include "core/models/response_model/user_order/user_menu_response.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>
#include <qcorotask.h>

class ApiService;
class GuestVisit;

class GuestMenu : public QObject
{
    Q_OBJECT
public:
    GuestMenu(ApiService &api, GuestVisit &visit, QObject *parent = nullptr);

    // The menu as loaded, the result of the category and search filters, and the category chips.
    QProperty<QList<MenuItem>> menuList;
    QProperty<QList<MenuItem>> filteredMenuList;
    QProperty<QList<FoodCategory>> categoryList;
    QProperty<QString> selectedCategoryId;                    // empty: every category
    QProperty<QString> searchQuery;                           // as typed
    QProperty<QString> foodTypeFilter{QStringLiteral("all")}; // "all", "veg" or "non_veg"
    QProperty<bool> isMenuComplete{false};
    // The filtered list while a category or a search text is set, else the whole menu; then narrowed to
    // the chosen food type.
    QProperty<QList<MenuItem>> displayedMenuList;
    // The dish whose details sheet was opened last.
    QProperty<std::optional<MenuItem>> selectedMenuItem;

    // Shows a loaded answer: its dishes, its categories when it lists any, and the filters applied anew.
    void show(const UserMenuResponse &answer);
    // The restaurant takes no orders now: no dish, no category.
    void empty();

    QCoro::Task<void> filteredMenu(std::optional<QString> categoryId);
    QCoro::Task<void> filterByCategory(QString categoryId); // a second choice of the same one deselects
    void onSearch(const QString &text);
    void clearFilter();

private:
    void reapplyFilters();
    void setFiltered(QList<MenuItem> items); // also retires every pending backend filter answer
    QCoro::Task<void> filterOnServer(std::optional<QString> categoryId);

    ApiService &_api;
    GuestVisit &_visit;
    int _filterSequence = 0; // numbers the filter requests; only the newest answer is shown
    int _pendingServerFilters = 0;
};
