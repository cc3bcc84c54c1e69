#pragma once
// The staff side menu: the brand block over the sections the signed-in account may open, the current one
// marked. An entry lets its section start afresh, sets the section and replaces the whole page stack with the
// section's page; Logout asks first and then signs out. It follows the selected section, the signed-in
// account and customer mode.

#include <QWidget>

class QVBoxLayout;

class LeftMenuDrawer : public QWidget
{
    Q_OBJECT

public:
    explicit LeftMenuDrawer(QWidget *parent = nullptr);

Q_SIGNALS:
    // An entry was chosen: a drawer over a narrow page closes before the page is replaced.
    void closeRequested();

private:
    void rebuild();

    QVBoxLayout *_entries;
};
