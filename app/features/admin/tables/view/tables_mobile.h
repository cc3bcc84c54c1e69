#pragma once
// The tables page of narrow windows: the search box and "Add Table" in one row above the card grid, which
// loads the next page when it is scrolled to its end.

#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class AppInfiniteScrollList;
class TablesBody;
class TablesController;

class TablesMobile : public QWidget
{
    Q_OBJECT
public:
    explicit TablesMobile(QWidget *parent = nullptr);
    TablesBody *body() const { return _body; }

private:
    TablesController *_controller;
    TablesBody *_body = nullptr;
    AppInfiniteScrollList *_infinite = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
