/*
 * Loads the library, keeps its module handle and looks up each export by name at the moment it is
 * needed. Creating the view requires its export; the other calls do nothing, or report the message
 * or plugin as not taken, when theirs is absent. The controller owns both the module and the
 * view's lifetime, and holds one pending frame callback that the library triggers through a
 * context pointer.
 */
#include "engine_win.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

// The application library's exports on Windows.
using CreateViewFn = HWND (*)(int width, int height, int argc, const char *const *argv);
using DestroyViewFn = void (*)();
using HandleMessageFn = int (*)(HWND, UINT, WPARAM, LPARAM, LRESULT *result);
using VoidFn = void (*)();
using NextFrameFn = void (*)(void (*callback)(void *), void *context);
using RegisterPluginFn = bool (*)(const char *);

std::wstring widen(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

} // namespace

template <class Fn> Fn EngineViewController::symbol(const char *name) const
{
    // Null when the library did not load or lacks the export, so callers test the result before
    // calling it. The cast is unchecked: the type named by the caller must match the export's real
    // signature.
    return _library ? reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(_library, name)))
                    : nullptr;
}

std::unique_ptr<EngineViewController> EngineViewController::create(int width, int height,
                                                                   const EngineProject &project)
{
    std::unique_ptr<EngineViewController> controller(new EngineViewController);
    const std::wstring path = widen(project.dataFolder) + L"\\app.dll";
    controller->_library = LoadLibraryW(path.c_str());
    auto createView = controller->symbol<CreateViewFn>("tunzoCreateNativeView");
    // This also covers a failed load, since symbol gives null without a library.
    if (!createView)
        return nullptr;
    // The array holds borrowed pointers into project.arguments and lasts only until create
    // returns.
    std::vector<const char *> argv;
    for (const auto &a : project.arguments)
        argv.push_back(a.c_str());
    controller->_view = createView(width, height, static_cast<int>(argv.size()), argv.data());
    return controller;
}

EngineViewController::~EngineViewController()
{
    // The view must go before the library is released, because the code that destroys it lives in
    // that library.
    if (auto destroy = symbol<DestroyViewFn>("tunzoDestroyNativeView"))
        destroy();
    if (_library)
        FreeLibrary(_library);
}

std::optional<LRESULT> EngineViewController::handleTopLevelWindowProc(HWND window, UINT message,
                                                                      WPARAM wparam, LPARAM lparam)
{
    auto handle = symbol<HandleMessageFn>("tunzoHandleTopLevelMessage");
    LRESULT result = 0;
    // The return value says whether the message was handled, and result carries the answer. The
    // two are kept apart because 0 is a valid answer to a handled message.
    if (handle && handle(window, message, wparam, lparam, &result))
        return result;
    return std::nullopt;
}

void EngineViewController::reloadSystemFonts()
{
    if (auto reload = symbol<VoidFn>("tunzoReloadSystemFonts"))
        reload();
}

void EngineViewController::setNextFrameCallback(std::function<void()> callback)
{
    // Stored before the library is asked, so the callback is in place even if the frame is
    // reported at once. A second call before that frame replaces the first callback.
    _nextFrame = std::move(callback);
    if (auto onNextFrame = symbol<NextFrameFn>("tunzoOnNextFrame")) {
        onNextFrame(
            [](void *context) {
                auto *self = static_cast<EngineViewController *>(context);
                // Taking the callback out first leaves the member empty, so a repeated
                // notification runs nothing and the callback can register another.
                if (auto cb = std::exchange(self->_nextFrame, nullptr))
                    cb();
            },
            this);
    }
}

void EngineViewController::forceRedraw()
{
    if (auto redraw = symbol<VoidFn>("tunzoForceRedraw"))
        redraw();
}

bool EngineViewController::registerPlugin(const char *name)
{
    auto registerFn = symbol<RegisterPluginFn>("tunzoRegisterPlugin");
    return registerFn && registerFn(name);
}
