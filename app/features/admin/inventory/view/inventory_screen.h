#pragma once
// The stock page (route "/InventoryScreen"). Makes sure the stock book and the page's controller are
// registered, refreshes from the server when online, and shows the desktop layout on windows at least 1024
// wide and the mobile layout on narrower ones.

#include <QPointer>
#include <QWidget>
#include <optional>

class InventoryController;

class InventoryScreen : public QWidget
{
    Q_OBJECT
public:
    explicit InventoryScreen(QWidget *parent = nullptr);

    bool showsDesktop() const { return _desktop.value_or(false); }

protected:
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    void chooseLayout();

    QPointer<InventoryController> _controller;
    QWidget *_body = nullptr;
    QWidget *_layoutWidget = nullptr;
    std::optional<bool> _desktop;
};
