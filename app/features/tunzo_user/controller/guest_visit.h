#pragma once
// What the guest's pages show of the visit: the table information of the scanned QR code as last applied
// (the table, its restaurant, whether it takes orders), the restaurant's payment settings, and whether the
// page is still loading or what keeps the menu from showing. UserOrderController loads it; the pages and
// their parts read it.

#include "core/models/response_model/user_order/qr_info_response.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>

class GuestVisit : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The table information as last applied, and a copy of its payment settings.
    QProperty<std::optional<QrInfoResponse>> qrResponse;
    QProperty<std::optional<qr_info_response::PaymentSettings>> paymentSettings;
    QProperty<bool> isLoading{true};
    QProperty<bool> isRefreshingQrInfo{false};
    // What keeps the menu from showing, in the guest's words; empty while nothing does.
    QProperty<QString> loadProblem;

    // The restaurant and table of the applied table information, when it names them.
    std::optional<QString> restaurantId() const;
    std::optional<QString> tableId() const;
    std::optional<QString> tableNumber() const;
    // The payment QR image and the restaurant logo as addresses the guest pages load.
    QString paymentQrImageUrl() const;
    QString restaurantLogoUrl() const;

Q_SIGNALS:
    // Every applied answer, also one equal to the last (the pages rebuild from it).
    void qrResponseApplied();
};
