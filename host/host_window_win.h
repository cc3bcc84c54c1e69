#pragma once
// The main window: a Win32Window that carries the application's view.

#include "engine_project.h"
#include "engine_view_controller.h"
#include "win32_window_win.h"

#include <memory>

class HostWindow : public Win32Window
{
public:
    explicit HostWindow(EngineProject project);
    ~HostWindow() override;

protected:
    LRESULT handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool afterWindowCreated() override;
    void beforeWindowDestroyed() override;

private:
    EngineProject _project;
    std::unique_ptr<EngineViewController> _controller;
};
