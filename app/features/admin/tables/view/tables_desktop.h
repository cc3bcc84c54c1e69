#pragma once
// The tables page of wide windows: the admin header, the search box and "Add Table" in the sub-header,
// the card grid, and the pagination bar that pages through the tables.

#include <QWidget>

class TablesBody;
class TablesController;

class TablesDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit TablesDesktop(QWidget *parent = nullptr);
    TablesBody *body() const { return _body; }

private:
    TablesController *_controller;
    TablesBody *_body;
};
