#pragma once
// The dialog that picks the free item of a milestone: a search field over the menu's dishes (by name or by
// category name) and one entry per match; the selected dish is bold with a check mark.

#include "core/models/response_model/menu/common_menu_res.h"

#include <QWidget>
#include <optional>
#include <qcorotask.h>

class QLineEdit;
class QListWidget;

class LoyaltyMenuSearchDialog : public QWidget
{
    Q_OBJECT
public:
    LoyaltyMenuSearchDialog(QList<MenuItem> items, std::optional<QString> selectedId,
                            QWidget *parent = nullptr);

    // The dishes whose lower-cased name or category name contains the trimmed, lower-cased query; all of
    // them for an empty query.
    static QList<MenuItem> matches(const QList<MenuItem> &items, const QString &query);

    // Shows the dialog over the dishes that have an `_id` and gives the `_id` of the entry tapped; none when
    // the dialog was closed without a choice.
    static QCoro::Task<std::optional<QString>> choose(QList<MenuItem> items,
                                                      std::optional<QString> selectedId);

private:
    void refill();

    QList<MenuItem> _items;
    std::optional<QString> _selected;
    QLineEdit *_search;
    QListWidget *_list;
    QWidget *_empty;
};
