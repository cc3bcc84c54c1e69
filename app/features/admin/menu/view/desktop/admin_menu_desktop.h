#pragma once
// The menu page on a wide window: the staff header; a strip with the "All" chip, the Filter button, the
// search field, "Categories" and "Add Menu"; the card grid with the filter panel sliding in over it; and
// the pager.

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class AppMenuController;
class AppTextField;
class MenuCardArea;
class MenuFilterDrawer;
class QPropertyAnimation;

class AdminMenuDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit AdminMenuDesktop(QWidget *parent = nullptr);

    MenuCardArea *cardArea() const { return _cards; }
    bool isFilterPanelShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFilterPanel(bool open);

    QPointer<AppMenuController> _controller;
    AppTextField *_search;
    MenuCardArea *_cards;
    QWidget *_scrim = nullptr;
    MenuFilterDrawer *_panel = nullptr;
    QPropertyAnimation *_slide = nullptr;
    std::vector<QPropertyNotifier> _watchers;
};
