/*
 * Binds the library's exports once, in create, and forwards later calls through the stored
 * pointers. Because create gives up unless the whole table resolves, the other methods call their
 * pointers without a null check. The controller also keeps the pending next-frame callback and
 * passes its own address to the library as the context for it.
 */
#include "engine_view_controller.h"

#include <utility>
#include <vector>

namespace
{

template <class Fn> bool resolve(const EngineViewController::SymbolLookup &lookup, const char *name, Fn &out)
{
    out = reinterpret_cast<Fn>(lookup(name));
    return out != nullptr;
}

} // namespace

std::unique_ptr<EngineViewController> EngineViewController::create(const SymbolLookup &lookup, int width,
                                                                   int height, const EngineProject &project)
{
    if (!lookup)
        return nullptr;
    Functions fn;
    // The chain stops at the first name that does not resolve, before the application has been
    // started.
    const bool complete = resolve(lookup, "tunzoCreateNativeView", fn.createView) &&
                          resolve(lookup, "tunzoDestroyNativeView", fn.destroyView) &&
                          resolve(lookup, "tunzoHandleTopLevelMessage", fn.handleTopLevelMessage) &&
                          resolve(lookup, "tunzoReloadSystemFonts", fn.reloadSystemFonts) &&
                          resolve(lookup, "tunzoOnNextFrame", fn.onNextFrame) &&
                          resolve(lookup, "tunzoForceRedraw", fn.forceRedraw) &&
                          resolve(lookup, "tunzoRegisterPlugin", fn.registerPlugin);
    if (!complete)
        return nullptr;

    std::unique_ptr<EngineViewController> controller(new EngineViewController(fn));
    // These pointers borrow the text of project.arguments, and the array itself goes when create
    // returns.
    std::vector<const char *> argv;
    for (const auto &a : project.arguments)
        argv.push_back(a.c_str());
    controller->_view = fn.createView(width, height, static_cast<int>(argv.size()), argv.data());
    // Returning here destroys the controller, whose destructor skips destroyView because the view
    // is null.
    if (!controller->_view)
        return nullptr;
    return controller;
}

EngineViewController::~EngineViewController()
{
    if (_view)
        _fn.destroyView();
}

bool EngineViewController::handleTopLevelMessage(void *window, unsigned message, std::uintptr_t wparam,
                                                 std::intptr_t lparam, std::intptr_t &result)
{
    return _fn.handleTopLevelMessage(window, message, wparam, lparam, &result) != 0;
}

void EngineViewController::reloadSystemFonts()
{
    _fn.reloadSystemFonts();
}

void EngineViewController::setNextFrameCallback(std::function<void()> callback)
{
    _nextFrame = std::move(callback);
    _fn.onNextFrame(
        [](void *context) {
            // The context is the raw controller address, so the controller must still exist when
            // the frame arrives. The member is emptied before the call, so the callback runs once
            // and may itself set a new one.
            auto *self = static_cast<EngineViewController *>(context);
            if (auto cb = std::exchange(self->_nextFrame, nullptr))
                cb();
        },
        this);
}

void EngineViewController::forceRedraw()
{
    _fn.forceRedraw();
}

bool EngineViewController::registerPlugin(const char *name)
{
    return _fn.registerPlugin(name);
}
