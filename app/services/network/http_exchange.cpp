/*
 * Supplies the network half of the client, with a fallback that turns each request into a
 * connection error carrying the module's "missing" text.
 */
#include "services/network/http_exchange.h"

#include "platform/network_module.h"

namespace
{

class UnavailableHttpExchange : public HttpExchange
{
public:
    using HttpExchange::HttpExchange;

    QCoro::Task<HttpResponse> exchange(const HttpRequest &request,
                                       const HttpClient::Options &options) override
    {
        throw HttpException(HttpFailureKind::connectionError, request, request.url(options.baseUrl), {},
                            QString::fromLatin1(NetworkModule::kMissing));
        // Never reached, but it makes this function a coroutine, so the throw surfaces where the
        // task is awaited.
        co_return {};
    }
};

} // namespace

HttpExchange *createHttpExchange(QObject *parent)
{
    return NetworkModule::make<HttpExchange, UnavailableHttpExchange>("tunzoCreateHttpExchange", parent);
}
