#pragma once
// The tables page of narrow windows: the search box and "Add Table" in one row above the card grid, which
// reloads the first page when pulled down past its top and loads the next page when scrolled to its end.

#include <QWidget>

class PagedMobileList;
class TablesBody;
class TablesController;

class TablesMobile : public QWidget
{
    Q_OBJECT
public:
    explicit TablesMobile(QWidget *parent = nullptr);
    TablesBody *body() const { return _body; }
    PagedMobileList *list() const { return _list; }

private:
    TablesController *_controller;
    TablesBody *_body = nullptr;
    PagedMobileList *_list = nullptr;
};
