#pragma once
// A printer on the network that takes raw bytes on a TCP port (9100 by default).

#include <QByteArray>
#include <QString>
#include <chrono>
#include <qcorotask.h>
#include <stdexcept>

class NetworkPrinterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace network_printer
{

// Connects within `connectTimeout`, writes every byte, flushes and closes. NetworkPrinterError with the
// socket's error text when the connection or the write fails, and when the printer takes no data for
// `connectTimeout`.
QCoro::Task<void> send(QString host, int port, QByteArray bytes, std::chrono::milliseconds connectTimeout);
// Opens a connection within `connectTimeout` and closes it at once: true when it opened.
QCoro::Task<bool> canReach(QString host, int port, std::chrono::milliseconds connectTimeout);

} // namespace network_printer
