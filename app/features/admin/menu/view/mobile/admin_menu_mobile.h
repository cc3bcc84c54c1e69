#pragma once
// The menu page on a narrow window: the search field with the categories and "Add Menu" buttons, the chip
// row, and the card grid that loads the next page near its end; the filter sheet opens as the page's
// drawer from the left.

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class AppMenuController;
class MenuCardArea;
class MenuFilterDrawer;
class CompactTextField;

class AdminMenuMobile : public QWidget
{
    Q_OBJECT
public:
    explicit AdminMenuMobile(QWidget *parent = nullptr);

    MenuCardArea *cardArea() const { return _cards; }
    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeDrawer();

    QPointer<AppMenuController> _controller;
    CompactTextField *_search;
    MenuCardArea *_cards;
    QWidget *_scrim = nullptr;
    MenuFilterDrawer *_drawer = nullptr;
    std::vector<QPropertyNotifier> _watchers;
};
