#pragma once
// "View Invoice": the guest's bills, one card per invoice, from the registered UserInvoiceController. A
// spinner while a load runs, "No Invoice Found" for none. A tapped card loads its details and opens the
// invoice preview. Leaving the page removes the controller it was opened with.

#include <QPointer>
#include <QProperty>
#include <QWidget>

class QVBoxLayout;
class UserInvoiceController;

class UserInvoiceScreen : public QWidget
{
    Q_OBJECT
public:
    explicit UserInvoiceScreen(QWidget *parent = nullptr);
    ~UserInvoiceScreen() override;

private:
    void rebuild();
    QWidget *invoiceList();

    QPointer<UserInvoiceController> _controller;
    QVBoxLayout *_bodyLayout = nullptr;
    QWidget *_body = nullptr;
    QPropertyNotifier _loadingNotifier;
    QPropertyNotifier _invoicesNotifier;
};
