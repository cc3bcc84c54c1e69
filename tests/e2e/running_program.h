#pragma once
// The real program in this process, started the way the Linux host starts it: the host window loads the
// application library from the data folder beside the executables, with its real route table, bindings,
// outbox, SQLite file and settings file (in the test's private HOME), talking to `apiBaseUrl`. The machine
// has no keyring, so the program's credential store keeps the session in memory unless the road gives one.
// The arguments are the command line after the program name (a table's start-up address opens customer mode).

#include <QString>
#include <QStringList>
#include <memory>

class CredentialStore;
class HostWindow;
class QWidget;

class RunningProgram
{
public:
    // `keyring` keeps the session (the registry owns it); one in memory when none is given.
    explicit RunningProgram(const QString &apiBaseUrl, int width = 1280, int height = 720,
                            CredentialStore *keyring = nullptr, const QStringList &arguments = {});
    ~RunningProgram();

    // False when the host could not open its window.
    bool isOpen() const;
    // The host's top-level window.
    QWidget *window() const;
    // Resizes the window, as a user drags its border, and lets the pages lay themselves out.
    void resize(int width, int height);

    // The current route of the program's navigator.
    static QString route();
    // Waits until the navigator shows `route`.
    static bool waitForRoute(const QString &route, int timeoutMs = 10000);

private:
    std::unique_ptr<HostWindow> _host;
};
