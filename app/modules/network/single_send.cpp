#include "modules/network/single_send.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <array>

namespace
{

// A body that can be read once, from start to end, and never rewound. Qt streams it to the connection as it
// is (the request says not to buffer it and gives its length), so a re-send would need a rewind that fails.
class ReadOnceBody : public QIODevice
{
public:
    explicit ReadOnceBody(QByteArray data) : _data(std::move(data)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override { return _data.size() - _read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return _read >= _data.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *into, qint64 most) override
    {
        const qint64 count = std::min(most, qint64(_data.size()) - _read);
        if (count <= 0)
            return _read >= _data.size() ? -1 : 0;
        std::copy_n(_data.constData() + _read, count, into);
        _read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray _data;
    qint64 _read = 0;
};

} // namespace

bool isIdempotentMethod(QByteArrayView method)
{
    static constexpr std::array<const char *, 6> kIdempotent = {"GET",    "HEAD",    "PUT",
                                                                "DELETE", "OPTIONS", "TRACE"};
    return std::any_of(kIdempotent.begin(), kIdempotent.end(), [method](const char *known) {
        return method.compare(known, Qt::CaseInsensitive) == 0;
    });
}

QNetworkReply *sendRequestBody(QNetworkAccessManager &manager, QNetworkRequest request,
                               const QByteArray &method, const QByteArray &body)
{
    if (isIdempotentMethod(method))
        return manager.sendCustomRequest(request, method, body);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new ReadOnceBody(body);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, device);
    device->setParent(reply);
    return reply;
}
