#include "host_window_win.h"

#include "app_library.h"
#include "host_plugins.h"

#include <cstdio>

HostWindow::HostWindow(EngineProject project) : _project(std::move(project)) {}

HostWindow::~HostWindow()
{
    _controller.reset();
}

bool HostWindow::afterWindowCreated()
{
    if (!Win32Window::afterWindowCreated())
        return false;

    const RECT frame = windowClientArea();
    auto controller = EngineViewController::create(
        loadAppLibrary(_project.dataFolder), frame.right - frame.left, frame.bottom - frame.top, _project);
    if (!controller)
        std::fputs("Failed to create view controller.\n", stderr);
    _controller = std::move(controller);
    if (!_controller)
        return false;

    registerHostPlugins([this](const char *name) { _controller->registerPlugin(name); });
    attachEngineView(static_cast<HWND>(_controller->view()));
    // The window was created hidden; it shows once the first frame is drawn. The forced redraw makes sure a
    // frame is still to come even if the first one finished before the callback was set.
    _controller->setNextFrameCallback([this] { revealWindow(); });
    _controller->forceRedraw();
    return true;
}

LRESULT HostWindow::handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (_controller) {
        std::intptr_t result = 0;
        if (_controller->handleTopLevelMessage(window, message, wparam, lparam, result))
            return result;
    }
    if (message == WM_FONTCHANGE && _controller)
        _controller->reloadSystemFonts();
    return Win32Window::handleWindowMessage(window, message, wparam, lparam);
}

void HostWindow::beforeWindowDestroyed()
{
    if (_controller) {
        auto controller = std::move(_controller);
        controller.reset();
    }
    Win32Window::beforeWindowDestroyed();
}
