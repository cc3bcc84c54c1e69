#pragma once
// The guest's full menu as one table, grouped by category: the cached table first, then the backend's,
// with the cart button floating over it. Its controller comes with the page's route.

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <vector>

class FullMenuController;
class QStackedLayout;
class QVBoxLayout;
class UserOrderController;

class FullMenuScreen : public QWidget
{
    Q_OBJECT
public:
    // The registered full menu and visit.
    explicit FullMenuScreen(QWidget *parent = nullptr);
    FullMenuScreen(FullMenuController *menu, UserOrderController *visit, QWidget *parent = nullptr);

private:
    void rebuild();

    QPointer<FullMenuController> _menu;
    QPointer<UserOrderController> _visit;
    QStackedLayout *_states = nullptr;
    QWidget *_loading = nullptr;
    QWidget *_empty = nullptr;
    QWidget *_tablePage = nullptr;
    QVBoxLayout *_rows = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
