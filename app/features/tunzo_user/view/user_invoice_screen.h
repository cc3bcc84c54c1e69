#pragma once
// "View Invoice": the guest's bills, one card per invoice, from the UserInvoiceController the route binding
// registers for as long as the page is shown. A spinner while a load runs, "No Invoice Found" for none. A
// tapped card loads its details and opens the invoice preview.

#include <QProperty>
#include <QWidget>

class QVBoxLayout;
class UserInvoiceController;
struct GuestReach;

class UserInvoiceScreen : public QWidget
{
    Q_OBJECT
public:
    UserInvoiceScreen(UserInvoiceController &controller, const GuestReach &reach, QWidget *parent = nullptr);

private:
    void rebuild();
    QWidget *invoiceList();

    UserInvoiceController &_controller;
    QVBoxLayout *_bodyLayout = nullptr;
    QWidget *_body = nullptr;
    QPropertyNotifier _loadingNotifier;
    QPropertyNotifier _invoicesNotifier;
};
