#pragma once
// The host's top-level Win32 window: DPI-scaled creation, a title bar that follows the apps theme, DPI
// changes, and one child window (the engine view) that it sizes and focuses.

#include <windows.h>

#include <string>

class Win32Window
{
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();

    // Creates the window hidden, in logical pixels scaled to the monitor's DPI. Returns whether the window
    // was created and afterWindowCreated() succeeded.
    bool openWindow(const std::wstring &title, const Point &origin, const Size &size);
    // Shows the window; returns whether it was visible before.
    bool revealWindow();
    void closeWindow();
    RECT windowClientArea() const;
    HWND windowHandle() const { return _window; }
    void attachEngineView(HWND child);
    void setQuitOnWindowClose(bool quit) { _quitOnWindowClose = quit; }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static void applyTitleBarTheme(HWND window);

protected:
    virtual LRESULT handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool afterWindowCreated();
    virtual void beforeWindowDestroyed();

private:
    bool _quitOnWindowClose = false;
    HWND _window = nullptr;
    HWND _engineView = nullptr;
};
