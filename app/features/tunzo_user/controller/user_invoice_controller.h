#pragma once
// The guest's bills: every invoice issued to the guest's mobile number, across restaurants, and the details
// of the one being opened. Both are read cache first, then from the backend when online. One instance per
// visit of the bills page: the bills opener makes it, fills the name and mobile and registers it; leaving the
// page removes it.
//
//   auto *bills = Get::put(new UserInvoiceController);   // onInit loads the stored mobile's bills
//   co_await bills->onInvoiceCardTap(bills->invoices.value().first()); // opens the preview

#include "core/models/response_model/invoice/user_invoices_response.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;

class UserInvoiceController : public QObject
{
    Q_OBJECT

public:
    using Details = user_invoice_details_response::Data;
    // Opens the invoice preview for one response; the preview route when none is given.
    using OpenPreview = std::function<void(const UserInvoiceDetailsResponse &response)>;
    struct Options {
        ApiService *api = nullptr; // the shared client's when none
        OpenPreview openPreview;
    };

    explicit UserInvoiceController(QObject *parent = nullptr);
    explicit UserInvoiceController(Options options, QObject *parent = nullptr);

    // Loads the stored mobile's bills unless a load is already running.
    void onInit();

    QString customerNameField;
    QString customerMobileField;

    QProperty<QList<InvoiceData>> invoices;
    // The details loaded for the invoice being opened.
    QProperty<std::optional<InvoiceData>> selectedInvoice;
    // A list or details load is running.
    QProperty<bool> isLoading{false};

    QCoro::Task<void> fetchInvoices(QString mobile);
    QCoro::Task<void> fetchInvoiceDetails(QString invoiceId);
    // Loads the tapped invoice's details and opens the preview with them, or with the list entry alone
    // when none could be loaded.
    QCoro::Task<void> onInvoiceCardTap(InvoiceData invoice);
    // The response the preview opens with: the loaded details when they belong to `invoice`, else the
    // list entry, with the identifier in upper case.
    UserInvoiceDetailsResponse previewResponse(const InvoiceData &invoice) const;

    static QString getRestaurantInitial(const QString &name);
    // "₹0" for none; else "₹" and the shortest form with a decimal part (₹450.0, ₹99.5).
    static QString formatAmount(const std::optional<JsonNumber> &amount);
    // "dd MMM yyyy" and "hh:mm a" of the local time; empty for none.
    static QString formatInvoiceDate(const std::optional<DateTime> &date);
    static QString formatInvoiceTime(const std::optional<DateTime> &date);

private:
    void handleDetails(const UserInvoiceDetailsResponse &response);

    ApiService &_api;
    OpenPreview _openPreview;
    std::optional<Details> _details; // the details last loaded, with their restaurant whole
    int _runningLoads = 0;
};
