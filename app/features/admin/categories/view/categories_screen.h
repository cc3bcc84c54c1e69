#pragma once
// The category list route: the page frame with its back button around CategoriesDesktop (the table) when
// the window is at least 1024 logical pixels wide, else CategoriesMobile (the card grid).

#include <QPointer>
#include <QWidget>

class CategoriesBody;
class CategoriesController;
class PagedMobileList;

class CategoriesScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CategoriesScreen(QWidget *parent = nullptr);
    QWidget *shown() const { return _shown; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose();

    QWidget *_holder;
    QPointer<QWidget> _shown;
    bool _desktop = false;
};

// The admin header, the search field and "Add Categories" in the sub-header, the table, and the pager.
class CategoriesDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit CategoriesDesktop(CategoriesController *controller, QWidget *parent = nullptr);
    CategoriesBody *body() const { return _body; }

private:
    CategoriesBody *_body;
};

// The compact search row with "Add Categories", and the card grid that reloads the first page when pulled
// down past its top and loads the next page near its end.
class CategoriesMobile : public QWidget
{
    Q_OBJECT
public:
    explicit CategoriesMobile(CategoriesController *controller, QWidget *parent = nullptr);
    CategoriesBody *body() const { return _body; }
    PagedMobileList *list() const { return _list; }

private:
    CategoriesBody *_body;
    PagedMobileList *_list;
};
