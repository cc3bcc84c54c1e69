/*
 * Turns each stock book operation into one request on the shared HTTP client and hands back the
 * response without reading its body. Nothing is kept between calls. The client is held by
 * reference, so it must outlive this object.
 */
#include "features/admin/inventory/controller/inventory_api.h"

#include "services/network/http_client.h"

namespace
{

const QString kItems = QStringLiteral("/api/inventory/items");
const QString kTxns = QStringLiteral("/api/inventory/transactions");

} // namespace

QCoro::Task<HttpResponse> InventoryApi::fetchItems()
{
    return _client.send("GET", kItems);
}

QCoro::Task<HttpResponse> InventoryApi::fetchTxns(std::optional<QString> before)
{
    // The page size goes with each request; `before` is left out altogether when absent, not sent
    // empty.
    QueryItems query{{QStringLiteral("limit"), QString::number(kPageSize)}};
    if (before)
        query.append({QStringLiteral("before"), *before});
    return _client.send("GET", kTxns, {}, std::move(query));
}

QCoro::Task<HttpResponse> InventoryApi::createItem(Json body)
{
    return _client.send("POST", kItems, std::move(body));
}

QCoro::Task<HttpResponse> InventoryApi::updateItem(QString itemClientId, Json body)
{
    // pathSegment refuses an empty or dot identifier before anything is sent.
    return _client.send("PUT", kItems + u'/' + pathSegment(itemClientId), std::move(body));
}

QCoro::Task<HttpResponse> InventoryApi::uploadTxn(Json body)
{
    return _client.send("POST", kTxns, std::move(body));
}
