#pragma once
// "Tax Invoice": the page on which staff turn an order of the board into an invoice. Its route argument is
// the order and its route registers the AdminInvoiceController that every section reads. From 1024 logical
// pixels the header bar carries the two actions and the content has two columns; narrower, an app bar with
// two round icon buttons and one column. The layout follows the window as it is resized; all state is the
// controller's, so a switch loses nothing.

#include <QWidget>

class AdminInvoiceController;
class ResponsiveSwitch;

class CreateInvoiceScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CreateInvoiceScreen(QWidget *parent = nullptr);

    bool isDesktopLayout() const;

private:
    QWidget *buildLayout(bool desktop);
    QWidget *buildContent(bool desktop);
    QWidget *buildAppBar();

    AdminInvoiceController *_controller;
    ResponsiveSwitch *_layouts;
};
