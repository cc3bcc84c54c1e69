// The host program on Windows: console, named mutex, COM, arguments, main window and message loop.

#include "engine_project.h"
#include "host_arguments.h"
#include "host_geometry.h"
#include "host_window_win.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <objbase.h>
#include <shellapi.h>

namespace
{

// Attaches to the parent's console, or opens one of our own when a debugger is attached.
void attachConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!IsDebuggerPresent() || !AllocConsole())
        return;
    FILE *unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    std::ios_base::sync_with_stdio();
}

std::vector<std::string> commandLineArguments()
{
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return {};
    std::vector<std::u16string> wide;
    for (int i = 0; i < count; ++i)
        wide.emplace_back(reinterpret_cast<const char16_t *>(argv[i]));
    LocalFree(argv);
    return applicationArguments(wide);
}

} // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t *, int)
{
    attachConsole();
    // Held for the life of the process; a second copy still starts.
    CreateMutexW(nullptr, FALSE, L"TunzoAppMutex");
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project;
    project.dataFolder = "data";
    project.arguments = commandLineArguments();

    HostWindow window(project);
    const WindowRect rect = kMainWindowRect;
    if (!window.openWindow(L"TUNZo", {rect.x, rect.y}, {rect.width, rect.height}))
        return EXIT_FAILURE;
    window.setQuitOnWindowClose(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return EXIT_SUCCESS;
}
