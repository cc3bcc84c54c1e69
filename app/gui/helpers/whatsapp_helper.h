#pragma once
// Sending a guest the bill of an order as a WhatsApp text with a link to the public digital bill, and
// opening WhatsApp chats in general (desktop application first, then the web forms).
//
// The bill is built from plain values: the order board converts its orders (item names, order totals)
// into WhatsAppBillOrder and, while it is registered, installs itself with setOrderBoard so that sending a
// bill completes and bills the whole order group.

#include "core/utils/order_status.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

struct WhatsAppBillItem {
    QString name;
    std::optional<int> quantity;            // 1 when missing
    std::optional<double> priceAtOrderTime; // 0 when missing
    bool isLoyaltyReward = false;
};

struct WhatsAppBillOrder {
    QString id; // `_id`, empty when missing
    std::optional<QString> orderNumber;
    std::optional<QString> userName;
    std::optional<QString> userMobile;
    QString parentOrderId; // empty for a root order
    QString restaurantId;
    std::optional<QString> tableNumber;
    QList<WhatsAppBillItem> items;
    std::optional<OrderStatus> status;
    std::optional<QDateTime> createdAt;
    double total = 0; // the order's own total
};

// What the bill needs of the order board: its current orders and its status change.
struct WhatsAppOrderBoard {
    QList<WhatsAppBillOrder> orders;
    std::function<void(const QString &orderId, OrderStatus status)> updateOrderStatus;
};

class WhatsAppHelper
{
public:
    using BoardProvider = std::function<WhatsAppOrderBoard()>;
    // The order board installs a provider while it is registered and clears it (empty function) on close.
    static void setOrderBoard(BoardProvider provider);

    // Completes the order (and its group, when the board is there) and sends its bill: to the guest's
    // number when it has at least 10 digits, else after asking for one.
    static QCoro::Task<> sendOrderInvoiceViaWhatsApp(WhatsAppBillOrder order, QString restaurantName = {},
                                                     QString restaurantPhone = {});

    static QString buildFormattedWhatsAppInvoiceMessage(const QList<WhatsAppBillItem> &items,
                                                        const WhatsAppBillOrder &order,
                                                        const QString &restaurantName,
                                                        const QString &restaurantPhone, double total);
    static QString publicInvoiceLink(const WhatsAppBillOrder &order);

    // Opens a chat; true when one of the links was opened. Every value in the links is percent-encoded.
    static QCoro::Task<bool> launchWhatsApp(QString phone = {}, QString message = {});

    // Asks for the guest's number; `onSubmit` receives the digits entered (at least 10).
    static void showMobileNumberInputDialog(std::function<void(const QString &digits)> onSubmit);
};
