// The export of the board's orders as a CSV file in the Downloads folder.

#include "features/admin/orders/controller/admin_order_controller.h"

#include "core/utils/clock.h"
#include "gui/helpers/file_download_helper.h"
#include "platform/dev_log.h"
#include "services/network/http_client.h"
#include "services/network/http_exception.h"
#include "services/network/http_transfer.h"
#include "sync/sync_failures.h"

namespace
{

constexpr std::chrono::seconds kExportTimeout{300};
// Every order in one file: far longer, and larger, than any other answer.
constexpr std::chrono::minutes kExportDeadline{30};
constexpr qint64 kExportMaxBytes = 256 * 1024 * 1024;

QueryItems queryOf(const OrderExportFilters &filters)
{
    QueryItems query;
    const auto add = [&](const char *key, const QString &value) {
        if (!value.isEmpty())
            query.append({QString::fromLatin1(key), value});
    };
    add("status", filters.status.value_or(QString()));
    add("search", filters.search);
    add("startDate", filters.startDate);
    add("endDate", filters.endDate);
    return query;
}

} // namespace

OrderExportFilters AdminOrderController::exportFilters(std::optional<OrderStatus> choice,
                                                       std::optional<QDate> from, std::optional<QDate> to)
{
    // What the dialog shows is what is exported: an "All" with no range exports every order, whatever the
    // board behind it is narrowed to.
    OrderExportFilters filters;
    if (choice)
        filters.status = OrderStatusX::name(*choice);
    if (from && to) {
        filters.startDate = from->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
        filters.endDate = to->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T23:59:59");
    }
    return filters;
}

QCoro::Task<std::optional<QString>>
AdminOrderController::exportOrdersToExcel(OrderExportFilters filters, std::shared_ptr<HttpTransfer> transfer)
{
    QPointer<AdminOrderController> self(this);
    HttpRequest request;
    request.path = QStringLiteral("/api/orders/export");
    request.query = queryOf(filters);
    request.receiveTimeout = kExportTimeout;
    request.deadline = kExportDeadline;
    request.maxAnswerBytes = kExportMaxBytes;
    request.transfer = std::move(transfer);
    const QString fileName = QStringLiteral("Orders_") +
                             AppClock::now().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                             QStringLiteral(".csv");
    std::exception_ptr failure;
    try {
        const HttpResponse answer = co_await _client.send(std::move(request));
        const QString path = co_await FileDownloadHelper::downloadFile(answer.body, fileName);
        if (!self)
            co_return path;
        // The file was saved, not shared: the message says where it went, whatever its folder is called.
        _showMessage(QStringLiteral("Orders exported: ") + path);
        co_return path;
    } catch (const HttpException &error) {
        if (error.kind() != HttpFailureKind::cancel)
            failure = std::current_exception();
        else
            devLog(QStringLiteral("⏹️ Order export cancelled"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        _showMessage(QStringLiteral("Failed to export orders: ") + failureText(failure));
    co_return std::nullopt;
}
