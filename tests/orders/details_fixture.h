#pragma once
// The order details on a signed-in administrator's registered board: orders and invoices as the backend
// writes them, and stand-in pages for the invoice screens that record what they were opened with.

#include "support/board_fixture.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QLabel>

class DetailsFixture : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        openBoardPages();
    }

    // An invoice page that keeps the argument it was opened with.
    void declareInvoicePage(const QString &route)
    {
        Navigator::instance().addRoute({route, [this, route] {
                                            opened.append({route, Navigator::instance().arguments()});
                                            return new QLabel(route);
                                        }});
    }

public:
    // A dine-in order of table T3 with two lines of the same dish, a percentage charge and a discount.
    static Json dineIn(const std::string &id = "665f000000000000000000a1")
    {
        Json o = order(id, "ready");
        o["orderNumber"] = "ORD-7";
        o["user"] = {{"name", "  admin "}, {"mobile", "9876543210"}};
        o["tableId"] = {{"_id", "t3"}, {"tableNumber", "T3"}, {"location", "Terrace"}};
        o["items"] = Json::array(
            {{{"name", "Dosa"}, {"variantLabel", "full"}, {"quantity", 1}, {"priceAtOrderTime", 99.5}},
             {{"name", "Dosa"}, {"variantLabel", "full"}, {"quantity", 1}, {"priceAtOrderTime", 99.5}},
             {{"name", "Tea"}, {"quantity", 1}}});
        o["charges"] = {
            {"subTotal", 199.0},
            {"appliedCharges",
             Json::array({{{"name", "GST"}, {"type", "percentage"}, {"value", 2.9}, {"amount", 5.77}}})},
            {"discount", 20},
            {"grandTotal", 184.77}};
        o["payment"] = {{"status", "pending"}};
        o["timeStamp"] = {{"orderedAt", "2026-12-15T07:30:00.000Z"}};
        return o;
    }

    // The invoice of a group as the invoice search lists it.
    static Json listedInvoice(const std::string &id, const std::string &parent)
    {
        return Json{{"_id", id},
                    {"parentOrderId", parent},
                    {"items", Json::array({{{"name", "Dosa"},
                                            {"variantLabel", "full"},
                                            {"quantity", 3},
                                            {"priceAtOrderTime", 99.5}}})},
                    {"charges", {{"subTotal", 298.5}, {"grandTotal", 250}}},
                    {"payment", {{"status", "PAID"}, {"method", "upi"}}}};
    }

protected:
    void openOrder(const Json &json)
    {
        board->setSelectedOrder(AdminOrder::fromJson(json));
        board->setSelectedOrderInvoice(std::nullopt);
    }

    QString snackbar() const
    {
        return Navigator::instance().isSnackbarOpen() ? Navigator::instance().snackbarText() : QString();
    }

    struct Opened {
        QString route;
        QVariant argument;
    };
    QList<Opened> opened;
};
