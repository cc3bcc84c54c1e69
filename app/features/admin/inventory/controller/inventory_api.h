#pragma once
// The stock book's backend operations, on the application's REST client (bearer token, re-login and
// time-outs included). Items are addressed by their client identifier, one percent-encoded path segment.
// Every failure is the client's HttpException, unchanged.

#include "services/network/http_request.h"

#include <QString>
#include <optional>
#include <qcorotask.h>

class HttpClient;

class InventoryApi
{
public:
    explicit InventoryApi(HttpClient &client) : _client(client) {}

    // GET /api/inventory/items: `items`.
    QCoro::Task<HttpResponse> fetchItems();
    // GET /api/inventory/transactions?limit=100[&before=<UTC ISO-8601>]: `transactions`, `hasMore`.
    QCoro::Task<HttpResponse> fetchTxns(std::optional<QString> before = std::nullopt);
    // POST /api/inventory/items.
    QCoro::Task<HttpResponse> createItem(Json body);
    // PUT /api/inventory/items/<itemClientId>.
    QCoro::Task<HttpResponse> updateItem(QString itemClientId, Json body);
    // POST /api/inventory/transactions: `transaction`, `duplicate`.
    QCoro::Task<HttpResponse> uploadTxn(Json body);

    static constexpr int kPageSize = 100;

private:
    HttpClient &_client;
};
