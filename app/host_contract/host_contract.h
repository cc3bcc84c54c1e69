#pragma once
// What the application library exports to the host programs, and the only way in: both hosts (kudelo on
// Windows and on Linux) resolve these functions by name from the loaded library. Plain C types only, so the
// Windows host includes this without Qt. A native view is the view's HWND on Windows; on Linux, where the
// host shares the library's Qt, it is the view's QWidget.

#include <array>
#include <cstdint>

#if defined(_WIN32)
#define TUNZO_HOST_API __declspec(dllexport)
#else
#define TUNZO_HOST_API __attribute__((visibility("default")))
#endif

extern "C" {

// Creates the application object when the process has none, starts the application with the
// command-line arguments (UTF-8, without the program name) and returns its root view, `width` × `height`
// physical pixels. Null when no view can be made.
TUNZO_HOST_API void *tunzoCreateNativeView(int width, int height, int argc, const char *const *argv);

// Deletes the root view.
TUNZO_HOST_API void tunzoDestroyNativeView();

// Offers a message of the host's top-level window to the application first. Returns non-zero when the
// application handled it, with the message's result in `result`. The application answers the close
// (kTopLevelCloseMessage) with its own close; it holds the window (handled, result 0) while an update's
// installer starts, and asks for the close again when the installer cannot start.
TUNZO_HOST_API int tunzoHandleTopLevelMessage(void *window, unsigned message, std::uintptr_t wparam,
                                              std::intptr_t lparam, std::intptr_t *result);

// The system's fonts changed: texts are laid out again.
TUNZO_HOST_API void tunzoReloadSystemFonts();

// Calls `callback(context)` once, after the root view's next frame. While the view cannot be drawn (its
// window is still hidden), the frame counts as done once the view has handled the work pending now.
TUNZO_HOST_API void tunzoOnNextFrame(void (*callback)(void *context), void *context);

// Asks for a new frame of the whole root view.
TUNZO_HOST_API void tunzoForceRedraw();

// Registers the native facility of that name (see kHostPluginOrder). False for a name the application does
// not know.
TUNZO_HOST_API bool tunzoRegisterPlugin(const char *name);

} // extern "C"

// The top-level message that asks the window to close: Windows' WM_CLOSE, the same number on every platform.
inline constexpr unsigned kTopLevelCloseMessage = 0x0010;

// Every name above: the hosts resolve each of them, and the library must export each of them.
inline constexpr std::array<const char *, 7> kHostContractSymbols{
    "tunzoCreateNativeView", "tunzoDestroyNativeView", "tunzoHandleTopLevelMessage", "tunzoReloadSystemFonts",
    "tunzoOnNextFrame",      "tunzoForceRedraw",       "tunzoRegisterPlugin",
};
