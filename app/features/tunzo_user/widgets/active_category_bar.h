#pragma once
// The sign of a category chosen on the search page, wherever the menu it filters shows: the category's name
// with the count of dishes shown ("Starters (7 items)") and a button that clears the choice, so the whole
// menu shows again. Hidden while no category is chosen.

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <vector>

class GuestMenu;
class QLabel;

class ActiveCategoryBar : public QWidget
{
    Q_OBJECT
public:
    explicit ActiveCategoryBar(GuestMenu *menu, QWidget *parent = nullptr);

    // The chosen category's name as the menu writes it; empty when none is chosen or it is not listed.
    QString categoryName() const;

private:
    void follow();

    QPointer<GuestMenu> _menu;
    QLabel *_text = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
