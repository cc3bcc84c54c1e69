#pragma once
// "Tax Invoice": the page on which staff turn an order of the board into an invoice. Its route argument is
// the order and its route binding registers the AdminInvoiceController it hands the page; the page hands
// every section the controller's InvoiceFormState and what they trigger (InvoiceFormCommands). From 1024
// logical pixels the header bar carries the two actions and the content has two columns; narrower, an app bar
// with two round icon buttons and one column. The layout follows the window as it is resized; all state is
// the form's, so a switch loses nothing.

#include "features/admin/invoice/controller/invoice_form_commands.h"

#include <QWidget>

class AdminInvoiceController;
class InvoiceFormState;
class ResponsiveSwitch;

class CreateInvoiceScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CreateInvoiceScreen(AdminInvoiceController &controller, QWidget *parent = nullptr);

    bool isDesktopLayout() const;

private:
    QWidget *buildLayout(bool desktop);
    QWidget *buildContent(bool desktop);
    QWidget *buildAppBar();

    InvoiceFormState &_form;
    InvoiceFormCommands _commands;
    ResponsiveSwitch *_layouts;
};
