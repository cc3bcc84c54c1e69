#pragma once
// The cards of the tables pages, flowing left to right and wrapping, one per table the controller shows
// (filteredTables), or the empty state when there is none. Column count and card size follow the width.

#include "features/admin/tables/widgets/table_card.h"

#include <QList>
#include <QPropertyNotifier>
#include <QWidget>

class TablesController;

class TablesGrid : public QWidget
{
    Q_OBJECT
public:
    struct Metrics {
        int columns;
        double cardWidth;
        int cardHeight;
        int gap;
        int sideSpace;
    };
    // The grid's columns and card size for the width available to it.
    static Metrics metricsFor(int width, TableCard::Variant variant);

    TablesGrid(TablesController *controller, TableCard::Variant variant, QWidget *parent = nullptr);
    QList<TableCard *> cards() const { return _cards; }
    bool isShowingEmptyState() const { return _empty != nullptr; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void place();

    TablesController *_controller;
    TableCard::Variant _variant;
    QList<TableCard *> _cards;
    QWidget *_empty = nullptr;
    QPropertyNotifier _watch;
};
