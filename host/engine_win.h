#pragma once
// The engine on Windows: the application library (data\app.dll) loaded into the process. It creates the
// application's root view as a native child window and answers the host's questions about it.

#include "engine_project.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

class EngineViewController
{
public:
    // Loads the application library from the project's data folder and creates its view of `width` × `height`
    // physical pixels; the application's entry runs with the project's arguments. Null when it cannot.
    static std::unique_ptr<EngineViewController> create(int width, int height, const EngineProject &project);
    ~EngineViewController();

    bool hasEngine() const { return _library != nullptr; }
    HWND view() const { return _view; }

    // Offers a top-level window message to the application first; a value when it handled the message.
    std::optional<LRESULT> handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void reloadSystemFonts();
    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    bool registerPlugin(const char *name);

private:
    EngineViewController() = default;
    template <class Fn> Fn symbol(const char *name) const;

    HMODULE _library = nullptr;
    HWND _view = nullptr;
    std::function<void()> _nextFrame;
};
