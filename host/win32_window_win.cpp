#include "win32_window_win.h"

#include "host_geometry.h"

#include <dwmapi.h>

namespace
{

constexpr const wchar_t kWindowClassName[] = L"TUNZO_HOST_WINDOW";
constexpr DWORD kDarkModeAttribute = 20; // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr const wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t kThemeValue[] = L"AppsUseLightTheme";

int liveWindowCount = 0;

// Registers the window class once and unregisters it when the last window object is gone.
class WindowClassRegistrar
{
public:
    static WindowClassRegistrar &instance()
    {
        static WindowClassRegistrar registrar;
        return registrar;
    }

    const wchar_t *className()
    {
        if (!_registered) {
            WNDCLASSW wc{};
            wc.style = CS_HREDRAW | CS_VREDRAW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(101));
            wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            wc.lpszClassName = kWindowClassName;
            wc.lpfnWndProc = Win32Window::windowProcedure;
            RegisterClassW(&wc);
            _registered = true;
        }
        return kWindowClassName;
    }

    void unregister()
    {
        UnregisterClassW(kWindowClassName, nullptr);
        _registered = false;
    }

private:
    bool _registered = false;
};

void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using EnableFn = BOOL(WINAPI *)(HWND);
    auto enable = reinterpret_cast<EnableFn>(
        reinterpret_cast<void *>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

unsigned monitorDpi(HMONITOR monitor)
{
    // GetDpiForMonitor lives in Shcore.dll (Windows 8.1+); without it every monitor counts as 96 DPI.
    HMODULE shcore = LoadLibraryW(L"Shcore.dll");
    unsigned dpi = 96;
    if (shcore) {
        using GetDpiFn = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
        auto getDpi =
            reinterpret_cast<GetDpiFn>(reinterpret_cast<void *>(GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT x = 96, y = 96;
        if (getDpi && SUCCEEDED(getDpi(monitor, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)))
            dpi = x;
        FreeLibrary(shcore);
    }
    return dpi;
}

} // namespace

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    --liveWindowCount;
    closeWindow();
}

bool Win32Window::openWindow(const std::wstring &title, const Point &origin, const Size &size)
{
    closeWindow();
    const wchar_t *className = WindowClassRegistrar::instance().className();

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    const HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const WindowRect physical =
        scaleForDpi({origin.x, origin.y, size.width, size.height}, monitorDpi(monitor));

    HWND window =
        CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, physical.x, physical.y,
                        physical.width, physical.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    applyTitleBarTheme(window);
    return afterWindowCreated();
}

bool Win32Window::revealWindow()
{
    return ShowWindow(_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::closeWindow()
{
    beforeWindowDestroyed();
    if (_window) {
        DestroyWindow(_window);
        _window = nullptr;
    }
    if (liveWindowCount == 0)
        WindowClassRegistrar::instance().unregister();
}

RECT Win32Window::windowClientArea() const
{
    RECT rect{};
    GetClientRect(_window, &rect);
    return rect;
}

void Win32Window::attachEngineView(HWND child)
{
    _engineView = child;
    SetParent(child, _window);
    const RECT area = windowClientArea();
    MoveWindow(child, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(child);
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->_window = window;
    } else if (auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->handleWindowMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        _window = nullptr;
        closeWindow();
        if (_quitOnWindowClose)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (_engineView) {
            const RECT area = windowClientArea();
            MoveWindow(_engineView, area.left, area.top, area.right - area.left, area.bottom - area.top,
                       TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (_engineView)
            SetFocus(_engineView);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(_window, message, wparam, lparam);
    }
}

bool Win32Window::afterWindowCreated()
{
    return true;
}

void Win32Window::beforeWindowDestroyed() {}

void Win32Window::applyTitleBarTheme(HWND window)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, kThemeKey, kThemeValue, RRF_RT_REG_DWORD, nullptr, &value, &size);
    const TitleBarTheme theme =
        titleBarThemeFor(status == ERROR_SUCCESS ? std::optional<std::uint32_t>(value) : std::nullopt);
    if (theme == TitleBarTheme::Unchanged)
        return;
    const BOOL dark = theme == TitleBarTheme::Dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kDarkModeAttribute, &dark, sizeof(dark));
}
