/*
 * Supplies the error type and the transport factory. The fallback transport answers requests with
 * a `PlainHttpError` of status 0, so callers handle a missing network module in the same way as a
 * server that gave no answer.
 */
#include "services/network/plain_http_transport.h"

#include "platform/network_module.h"

PlainHttpError::PlainHttpError(const QString &message, int status, QByteArray body)
    : std::runtime_error(message.toStdString()), _status(status), _body(std::move(body))
{
}

namespace
{

class UnavailablePlainHttpTransport : public PlainHttpTransport
{
public:
    using PlainHttpTransport::PlainHttpTransport;

    QCoro::Task<PlainHttpResponse> get(const QUrl &, const PlainHttpOptions &) override { return fail(); }
    QCoro::Task<PlainHttpResponse> postJson(const QUrl &, const QByteArray &,
                                            const PlainHttpOptions &) override
    {
        return fail();
    }
    QCoro::Task<void> download(const QUrl &, const QString &, const Progress &) override
    {
        throw PlainHttpError(QString::fromLatin1(NetworkModule::kMissing), 0);
        // Never reached, but it makes this function a coroutine: the exception is then kept in the
        // task and thrown at the caller's `co_await`, not at the call itself.
        co_return;
    }

private:
    static QCoro::Task<PlainHttpResponse> fail()
    {
        throw PlainHttpError(QString::fromLatin1(NetworkModule::kMissing), 0);
        co_return {};
    }
};

} // namespace

PlainHttpTransport *createPlainHttpTransport(QObject *parent)
{
    return NetworkModule::make<PlainHttpTransport, UnavailablePlainHttpTransport>(
        "tunzoCreatePlainHttpTransport", parent);
}
