#pragma once

// Orders as the staff order board receives them: a page of orders, one order, and the parts of an order.
// The board also keeps the first page in the local cache and reads the counter bill's provisional
// orders with AdminOrder::fromJson. A page keeps the orders it can read: one malformed order is left out
// (and named in `droppedOrders`), not the whole page.

#include "core/models/date_time.h"
#include "core/models/json_value.h"
#include "core/models/request_model/users/user_info.h"
#include "core/utils/order_status.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace admin_order_response
{

struct MenuItemId {
    std::optional<QString> id{};
    std::optional<QString> name{};
    QList<QString> imageUrls{};

    static MenuItemId fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const MenuItemId &) const = default;
};

struct Item {
    std::optional<MenuItemId> menuItemId{}; // read only from an object; a bare identifier leaves it empty
    std::optional<int> quantity{};
    std::optional<double> priceAtOrderTime{};
    bool isLoyaltyReward = false;
    std::optional<QString> id{};
    std::optional<QString> variantLabel{};
    std::optional<QString> name{};

    static Item fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Item &) const = default;
};

struct TableId {
    std::optional<QString> id{};
    std::optional<QString> tableNumber{}; // a numeric table number is taken as its text
    std::optional<QString> location{};

    static TableId fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TableId &) const = default;
};

struct AppliedCharge {
    std::optional<QString> name{};
    std::optional<QString> type{};
    std::optional<JsonNumber> value{};
    std::optional<double> amount{};
    std::optional<QString> id{};

    static AppliedCharge fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AppliedCharge &) const = default;
};

struct Charges {
    std::optional<double> subTotal{};
    QList<AppliedCharge> appliedCharges{};
    std::optional<double> discount{};
    std::optional<double> loyaltyDiscount{};
    std::optional<double> grandTotal{};

    static Charges fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Charges &) const = default;
};

struct Payment {
    std::optional<QString> status{};
    std::optional<double> paidAmount{};
    Json paidAt{}; // as the backend sent it

    static Payment fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Payment &) const = default;
};

struct TimeStamp {
    Json confirmedAt{}; // the status times are kept as sent; the board interprets them
    Json readyAt{};
    Json deliveredAt{};
    Json cancelledAt{};
    std::optional<QString> id{};
    std::optional<DateTime> orderedAt{}; // local time

    static TimeStamp fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const TimeStamp &) const = default;
};

struct Pagination {
    std::optional<int> page{};
    std::optional<int> limit{};
    std::optional<int> totalOrders{};
    std::optional<int> totalPages{};

    static Pagination fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const Pagination &) const = default;
};

struct AdminOrder {
    std::optional<QString> id{}; // a provisional order carries its client identifier here
    std::optional<QString> orderNumber{};
    std::optional<UserInfo> user{};
    std::optional<QString> parentOrderId{};
    std::optional<QString> restaurantId{};
    std::optional<TableId> tableId{}; // read only from an object; a bare identifier leaves it empty
    QList<Item> items{};
    std::optional<QString> specialInstructions{};
    std::optional<Charges> charges{};
    std::optional<Payment> payment{};
    std::optional<OrderStatus> status{};    // none when missing or a word that names no status
    std::optional<QString> unknownStatus{}; // such a word, trimmed, as sent; written back in its place
    std::optional<TimeStamp> timeStamp{};
    std::optional<QString> invoiceId{};
    std::optional<DateTime> createdAt{}; // local time
    std::optional<DateTime> updatedAt{}; // local time
    std::optional<int> v{};              // "__v"

    static AdminOrder fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AdminOrder &) const = default;
};

struct AdminOrderResponse {
    std::optional<bool> success{};
    std::optional<QString> message{};
    QList<AdminOrder> data{};
    std::optional<Pagination> pagination{};
    // Why entries of "data" that could not be read were left out of `data` (never written).
    QStringList droppedOrders{};

    static AdminOrderResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const AdminOrderResponse &) const = default;
};

struct SingleOrderResponse {
    std::optional<bool> success{};
    std::optional<QString> message{};
    std::optional<AdminOrder> data{};

    static SingleOrderResponse fromJson(JsonView json);
    Json toJson() const;
    bool operator==(const SingleOrderResponse &) const = default;
};

} // namespace admin_order_response

using admin_order_response::AdminOrder;
using admin_order_response::AdminOrderResponse;
using admin_order_response::SingleOrderResponse;
