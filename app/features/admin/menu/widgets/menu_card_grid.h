#pragma once
// The cards of the menu list model laid out left to right and wrapping, in list order. A page load rebuilds
// the cards, an appended page adds cards, and a changed row refreshes only its card's switch.

#include "features/admin/menu/widgets/menu_card_texts.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class AppMenuController;
class MenuItemCard;

class MenuCardGrid : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { desktop, mobile };

    MenuCardGrid(AppMenuController *controller, Kind kind, QWidget *parent = nullptr);

    const QList<MenuItemCard *> &cards() const { return _cards; }
    // Columns and card width for the current width.
    CardGrid grid() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void addCards(int first, int last);
    void placeCards();
    int spacing() const;
    int margin() const;

    QPointer<AppMenuController> _controller;
    Kind _kind;
    QList<MenuItemCard *> _cards;
};
