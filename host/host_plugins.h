#pragma once
// The native facilities the host registers with the application, once each and in this order, while the main
// window is being created and before it is shown.

#include <array>
#include <functional>

inline constexpr std::array<const char *, 11> kHostPluginOrder{
    "audio_player",    "connectivity", "file_drop",          "file_picker",
    "push_messaging",  "lazy_list",    "permission_handler", "bluetooth_printer",
    "pdf_print_share", "share_sheet",  "url_launcher",
};

// Hands each facility's registration name to `registrar`, in order.
void registerHostPlugins(const std::function<void(const char *name)> &registrar);
