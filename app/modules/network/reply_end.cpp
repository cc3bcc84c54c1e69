#include "modules/network/reply_end.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <memory>

void ReplyEnd::await_suspend(std::coroutine_handle<> awaiting)
{
    // Whichever comes first resumes the coroutine, once; the other connection is dropped with it.
    auto connections = std::make_shared<std::array<QMetaObject::Connection, 2>>();
    const auto disconnectBoth = [connections] {
        for (const QMetaObject::Connection &connection : *connections)
            QObject::disconnect(connection);
    };
    (*connections)[0] = QObject::connect(_reply, &QNetworkReply::finished, [disconnectBoth, awaiting] {
        disconnectBoth();
        awaiting.resume();
    });
    (*connections)[1] = QObject::connect(_reply, &QObject::destroyed, [disconnectBoth, awaiting] {
        disconnectBoth();
        // Not from inside the destructor: the manager deleting its replies is still half alive there.
        QTimer::singleShot(0, QCoreApplication::instance(), [awaiting] { awaiting.resume(); });
    });
}
