/*
 * Runs xdg-mime as a child process without blocking the event loop while it starts and works, and
 * takes a printed handler name as a yes. A failed start or a timeout counts as no handler.
 */
#include "platform/url_launcher.h"

#include <QProcess>
#include <qcoroprocess.h>

namespace UrlSchemes
{

// Linux: asks the desktop's MIME database for the default handler of "x-scheme-handler/<scheme>".
QCoro::Task<bool> handlerRegistered(QString scheme)
{
    QStringList arguments;
    arguments << QString::fromLatin1("query") << QString::fromLatin1("default")
              << QString::fromLatin1("x-scheme-handler/") + scheme;
    const QString program = QString::fromLatin1("xdg-mime");
    QProcess process;
    auto running = qCoro(process);
    const bool started = co_await running.start(program, arguments, QIODevice::ReadOnly, std::chrono::seconds(2));
    if (!started)
        co_return false;
    const bool finished = co_await running.waitForFinished(std::chrono::seconds(3));
    if (!finished) {
        // The child must be gone before `process` leaves the scope; this wait blocks, for one
        // second at most.
        process.kill();
        process.waitForFinished(1000);
        co_return false;
    }
    // xdg-mime can succeed and print nothing when no default is set, so the exit code alone is not
    // enough.
    co_return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
        !process.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace UrlSchemes
