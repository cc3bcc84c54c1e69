#pragma once
// The application library as both hosts drive it: the functions it exports (host_contract.h), resolved by
// name, and the root view it creates. Free of any platform API; each host loads the library its own way
// (app_library.h) and converts the view handle to its own window type.

#include "engine_project.h"
#include "host_contract.h"

#include <cstdint>
#include <functional>
#include <memory>

class EngineViewController
{
public:
    // The address of an exported function of the loaded library, or null.
    using SymbolLookup = std::function<void *(const char *name)>;

    // Resolves every function of the contract with `lookup`, then starts the application with a view of
    // `width` × `height` physical pixels and the project's arguments. Null when a function is missing or no
    // view was made.
    static std::unique_ptr<EngineViewController> create(const SymbolLookup &lookup, int width, int height,
                                                        const EngineProject &project);
    // Destroys the view.
    ~EngineViewController();

    // HWND on Windows, the QWidget on Linux.
    void *view() const { return _view; }

    // Offers a top-level window message to the application first; true when it handled it, with `result`.
    bool handleTopLevelMessage(void *window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
                               std::intptr_t &result);
    void reloadSystemFonts();
    // `callback` runs once, after the view's next frame.
    void setNextFrameCallback(std::function<void()> callback);
    void forceRedraw();
    bool registerPlugin(const char *name);

private:
    struct Functions {
        decltype(&tunzoCreateNativeView) createView = nullptr;
        decltype(&tunzoDestroyNativeView) destroyView = nullptr;
        decltype(&tunzoHandleTopLevelMessage) handleTopLevelMessage = nullptr;
        decltype(&tunzoReloadSystemFonts) reloadSystemFonts = nullptr;
        decltype(&tunzoOnNextFrame) onNextFrame = nullptr;
        decltype(&tunzoForceRedraw) forceRedraw = nullptr;
        decltype(&tunzoRegisterPlugin) registerPlugin = nullptr;
    };

    explicit EngineViewController(const Functions &functions) : _fn(functions) {}

    Functions _fn;
    void *_view = nullptr;
    std::function<void()> _nextFrame;
};
