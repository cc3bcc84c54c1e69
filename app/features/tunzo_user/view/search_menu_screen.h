#pragma once
// The guest's menu search: the category button and the search box, the bar of the chosen category with its
// dish count, and the dishes as food cards (a spinner while the backend filters, an empty state when
// nothing matches); the bottom bar floats over them. The category drawer slides in from the left with
// "All" and every category with its dish count; choosing the chosen one again removes the filter. The
// search text, category and food type live in the visit, so they are kept when the guest comes back.

#include <QProperty>
#include <QWidget>
#include <vector>

class FoodCardList;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SlideInDrawer;
class UserOrderController;
struct GuestReach;

class SearchMenuScreen : public QWidget
{
    Q_OBJECT
public:
    SearchMenuScreen(UserOrderController &visit, const GuestReach &reach, QWidget *parent = nullptr);

    void toggleCategoryDrawer();
    void closeCategoryDrawer();
    bool isCategoryDrawerOpen() const;

    // 250 pixels on a window wider than 600, else 45 % of its width.
    static int categoryDrawerWidth(int windowWidth);

protected:
    // The guest came to type: the search field takes the focus each time the page shows.
    void showEvent(QShowEvent *event) override;

private:
    QWidget *topRow();
    QWidget *results();
    QWidget *buildCategoryDrawerPanel();
    void rebuildCategoryTiles();
    void followCategory();
    void followResults();
    QString selectedCategoryName() const;

    UserOrderController &_visit;
    QPushButton *_categoryButton = nullptr;
    QLineEdit *_searchField = nullptr;
    QWidget *_spinner = nullptr;
    QWidget *_empty = nullptr;
    QWidget *_dishes = nullptr;
    FoodCardList *_cards = nullptr;
    QVBoxLayout *_tiles = nullptr;
    QPushButton *_clearFilter = nullptr;
    SlideInDrawer *_drawer = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
