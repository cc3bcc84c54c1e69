// The host program on Linux: the Windows host's steps through Qt (no console, mutex or COM work; the title
// bar follows the desktop's theme). The application library creates the application object; the host runs
// its event loop.

#include "engine_project.h"
#include "host_geometry.h"
#include "host_window_linux.h"
#include "quit_on_signals_linux.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>

int main(int argc, char **argv)
{
    QuitOnSignals::catchSignals();
    EngineProject project;
    project.dataFolder = (std::filesystem::canonical("/proc/self/exe").parent_path() / "data").string();
    // The arguments after the program name, as UTF-8 (Linux hands them over in the locale's encoding).
    for (int i = 1; i < argc; ++i)
        project.arguments.emplace_back(QString::fromLocal8Bit(argv[i]).toStdString());

    HostWindow window(project);
    const auto rect = kMainWindowRect;
    if (!window.openWindow(QString::fromUtf8(kMainWindowTitle), {rect.x, rect.y}, {rect.width, rect.height}))
        return 1;
    QuitOnSignals::quitEventLoopOnSignal();
    return QCoreApplication::exec();
}
