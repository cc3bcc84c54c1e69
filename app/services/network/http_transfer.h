#pragma once
// A handle on one long request (a download the user waits for): the bytes received so far, and a way to
// stop it. A stopped request fails with the HTTP failure of kind cancel; nothing of its answer is kept.
//
//   auto transfer = std::make_shared<HttpTransfer>();
//   request.transfer = transfer;
//   connect(transfer.get(), &HttpTransfer::progress, bar, ...);   cancelButton → transfer->cancel();

#include <QObject>

class HttpTransfer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Stops the request (also one not yet sent).
    void cancel();
    bool isCancelled() const { return _cancelled; }

Q_SIGNALS:
    // `total` is -1 while the answer's length is unknown.
    void progress(qint64 received, qint64 total);
    void cancelRequested();

private:
    bool _cancelled = false;
};
