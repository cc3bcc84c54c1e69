/*
 * Runs the application inside the test process by way of its host window. The backend address and
 * the credential store are set before the window opens, because the application picks them up as
 * it starts. A null `_host` stands for a window that failed to open, and the route is read from
 * the process-wide navigator.
 */
#include "running_program.h"

#include "host_geometry.h"
#include "host_window_linux.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/navigator.h"
#include "support/wait_until.h"

#include <QDir>
#include <QWidget>

RunningProgram::RunningProgram(const QString &apiBaseUrl, int width, int height, CredentialStore *keyring,
                               const QStringList &arguments)
{
    // Read once, when the program makes its one REST client.
    qputenv("TUNZO_API_BASE_URL", apiBaseUrl.toUtf8());
    Get::put<CredentialStore>(keyring ? keyring : new InMemoryCredentialStore, true);
    const QString data = QDir(QStringLiteral(TUNZO_BIN_DIR)).filePath(QStringLiteral("data"));
    EngineProject project{data.toStdString(), {}};
    for (const QString &argument : arguments)
        project.arguments.push_back(argument.toStdString());
    _host = std::make_unique<HostWindow>(std::move(project));
    if (!_host->openWindow(QStringLiteral("TUNZo"), {10, 10}, {width, height})) {
        _host.reset();
        // Nothing is thrown, so the caller learns of the failure from isOpen().
        return;
    }
    waitUntil([this] { return _host->frame()->isVisible(); }, 5000);
}

RunningProgram::~RunningProgram()
{
    _host.reset();
    // The navigator outlives this object, so it is reset for the next program in the same process.
    Navigator::instance().reset();
}

bool RunningProgram::isOpen() const
{
    return _host && _host->frame() && _host->frame()->isVisible();
}

QWidget *RunningProgram::window() const
{
    return _host ? _host->frame() : nullptr;
}

void RunningProgram::resize(int width, int height)
{
    // Needs an open window, as window() is null without a host.
    window()->resize(width, height);
    // The pages lay out on the resize events the window posts.
    waitUntil([&] { return _host->engineView()->width() == width; }, 5000);
}

QString RunningProgram::route()
{
    return Navigator::instance().currentRoute();
}

bool RunningProgram::waitForRoute(const QString &route, int timeoutMs)
{
    // A route that is already current satisfies the wait, so it cannot show that a page was opened
    // anew.
    return waitUntil([&] { return Navigator::instance().currentRoute() == route; }, timeoutMs);
}
