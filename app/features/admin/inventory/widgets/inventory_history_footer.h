#pragma once
// The closing line of the history: while the server has older movements and the history is not empty, a
// centred "Load more" that fetches the next older page; otherwise an empty space 24 high. It follows the
// stock book's signals, so it is right after each change without being built again.

#include <QPointer>
#include <QWidget>

class InventoryController;
class InventoryService;
class QPushButton;

class InventoryHistoryFooter : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryHistoryFooter(InventoryController &controller, QWidget *parent = nullptr);

private:
    void showMoreWhenThereIsMore();

    QPointer<InventoryService> _service;
    QPushButton *_more = nullptr;
};
