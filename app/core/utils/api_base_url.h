#pragma once
// The backend's address, read when it is needed so that every address the program builds (requests,
// sockets, image and invoice links, the status check) follows the one given at run time.

#include <QString>

// TUNZO_API_BASE_URL (trimmed) when set, else the build's configured address; without a trailing "/".
QString apiBaseUrl();
