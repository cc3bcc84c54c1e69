#pragma once
// Window geometry and title-bar decisions of the host, free of any platform API so they can be tested
// anywhere.

#include <cstdint>
#include <optional>

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect &) const = default;
};

// Scales a rectangle in logical pixels to physical pixels for a monitor of `dpi` (96 = scale 1), truncating
// each value toward zero.
WindowRect scaleForDpi(const WindowRect &logical, unsigned dpi);

enum class TitleBarTheme { Unchanged, Dark, Light };

// The title-bar theme for the registry value "AppsUseLightTheme": no value leaves the system default, 0 means
// the dark apps theme, anything else the light one.
TitleBarTheme titleBarThemeFor(std::optional<std::uint32_t> appsUseLightTheme);

// The main window's place and size in logical pixels.
inline constexpr WindowRect kMainWindowRect{10, 10, 1280, 720};
inline constexpr const char *kMainWindowTitle = "TUNZo";
