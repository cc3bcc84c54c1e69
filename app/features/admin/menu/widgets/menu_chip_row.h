#pragma once
// The row above the menu cards: the "All" chip with the number of dishes (selected while no category is
// chosen) and the "Filter" button, filled while a filter is active. Left out while there are no categories
// and no dishes.

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>
#include <vector>

class AppMenuController;
class QHBoxLayout;

class MenuChipRow : public QWidget
{
    Q_OBJECT
public:
    // `onFilter` runs when the Filter button is pressed.
    MenuChipRow(AppMenuController *controller, std::function<void()> onFilter, QWidget *parent = nullptr);

private:
    static constexpr int kFilterIconSize = 18;

    void rebuild();

    QPointer<AppMenuController> _controller;
    std::function<void()> _onFilter;
    QHBoxLayout *_row;
    std::vector<QPropertyNotifier> _watchers;
};
